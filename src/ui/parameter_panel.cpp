#include "ui/parameter_panel.h"

#include "ui/panel_canvas.h"

namespace kurvo {

void DrawParameterPanel(PanelCanvas& canvas) {
    PaintEmptyPanel(canvas);
    // Subscripts, primes and squares follow the measured width of what stands before them.
    const int x12 = canvas.TextWidth(QStringLiteral("X"), 12);
    const int min10 = canvas.TextWidth(QStringLiteral("min"), 10);
    const int max10 = canvas.TextWidth(QStringLiteral("max"), 10);
    const int prime12 = canvas.TextWidth(QStringLiteral("`"), 12);
    const auto unit = [&canvas](int y) { PaintPiece(canvas, 11, 125, y, QStringLiteral("мм")); };

    // X min
    PaintPiece(canvas, 12, 10, 1, QStringLiteral("X"));
    PaintPiece(canvas, 10, 11 + x12, 4, QStringLiteral("min"));
    PaintPiece(canvas, 12, 12 + x12 + min10, 1, QStringLiteral("="));
    unit(1);
    // X max: its sign is placed by the width "max" would have at the larger size.
    PaintPiece(canvas, 12, 6, 26, QStringLiteral("X"));
    PaintPiece(canvas, 10, 7 + x12, 29, QStringLiteral("max"));
    PaintPiece(canvas, 12, 3 + x12 + canvas.TextWidth(QStringLiteral("max"), 12), 26,
               QStringLiteral("="));
    unit(26);
    // R, k, k', h, h'
    PaintPiece(canvas, 12, 2, 51, QStringLiteral("      R="));
    unit(51);
    PaintPiece(canvas, 12, 4, 76, QStringLiteral("      k="));
    PaintPiece(canvas, 12, 5, 101, QStringLiteral("    k`="));
    PaintPiece(canvas, 12, 4, 126, QStringLiteral("      h="));
    unit(126);
    PaintPiece(canvas, 12, 5, 151, QStringLiteral("    h`="));
    unit(151);
    // X' min
    PaintPiece(canvas, 12, 6, 176, QStringLiteral("X"));
    PaintPiece(canvas, 10, 7 + x12, 179, QStringLiteral("min"));
    PaintPiece(canvas, 12, 7 + x12 + min10, 176, QStringLiteral("`"));
    PaintPiece(canvas, 12, 4 + x12 + min10 + prime12, 176, QStringLiteral("="));
    unit(176);
    // The bar of the mean below goes first: the cells of X' max cover its upper part only. Its
    // ink stands 4 pixels over the mean's row and starts with its X, however deep the face sets
    // its underscore.
    const int barInkTop = canvas.InkBounds(QStringLiteral("_"), 12).top();
    PaintPiece(canvas, 12, 4 + canvas.TextWidth(QStringLiteral("      "), 12), 222 - barInkTop,
               QStringLiteral("_"));
    // X' max
    PaintPiece(canvas, 12, 2, 201, QStringLiteral("X"));
    PaintPiece(canvas, 10, 3 + x12, 204, QStringLiteral("max"));
    PaintPiece(canvas, 12, 4 + x12 + max10, 201, QStringLiteral("`"));
    PaintPiece(canvas, 12, 1 + x12 + max10 + prime12, 201, QStringLiteral("="));
    unit(201);
    // Mean (under the bar), S
    PaintPiece(canvas, 12, 4, 226, QStringLiteral("      X="));
    unit(226);
    PaintPiece(canvas, 12, 4, 251, QStringLiteral("      S="));
    unit(251);
    // S squared, in square millimetres
    const int s12 = canvas.TextWidth(QStringLiteral("     S"), 12);
    PaintPiece(canvas, 12, 2, 276, QStringLiteral("     S"));
    PaintPiece(canvas, 8, 3 + s12, 271, QStringLiteral("2"));
    PaintPiece(canvas, 12, s12 + canvas.TextWidth(QStringLiteral("2"), 12), 276,
               QStringLiteral("="));
    unit(276);
    PaintPiece(canvas, 8, 146, 271, QStringLiteral("2"));
    // W
    PaintPiece(canvas, 12, 4, 301, QStringLiteral("     W="));
    unit(301);
}

}  // namespace kurvo
