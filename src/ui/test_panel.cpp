#include "ui/test_panel.h"

#include "ui/panel_canvas.h"

namespace kurvo {

void DrawTestPanel(PanelCanvas& canvas) {
    PaintEmptyPanel(canvas);
    const int x12 = canvas.TextWidth(QStringLiteral("X"), 12);
    // Significance level, then the degrees of freedom with Edit16 to the right.
    PaintPiece(canvas, 12, 11, 5, QStringLiteral("a="));
    PaintPiece(canvas, 9, 12 + canvas.TextWidth(QStringLiteral("a="), 12), 8,
               QStringLiteral("0,05"));
    PaintPiece(canvas, 12, 97, 5, QStringLiteral("f="));
    // Computed chi-square, Edit14 to the right.
    PaintPiece(canvas, 12, 3, 30, QStringLiteral("X"));
    PaintPiece(canvas, 8, 4 + x12, 26, QStringLiteral("2"));
    PaintPiece(canvas, 12, 1 + x12 + canvas.TextWidth(QStringLiteral("2"), 12), 30,
               QStringLiteral("="));
    // Critical chi-square with its index, Edit15 to the right.
    PaintPiece(canvas, 12, 85, 30, QStringLiteral("X"));
    PaintPiece(canvas, 8, 96, 26, QStringLiteral("2"));
    PaintPiece(canvas, 8, 96, 37, QStringLiteral("a"));
    PaintPiece(canvas, 12, 102, 30, QStringLiteral("="));
    // The verdict sentence, waiting for its last word.
    PaintPiece(canvas, 11, 3, 56, QStringLiteral("  Отже, гіпотеза про"));
    PaintPiece(canvas, 11, 3, 74, QStringLiteral("відповідність порівню-"));
    PaintPiece(canvas, 11, 3, 92, QStringLiteral("ваних розподілів"));
}

void DrawTestPanelText(PanelCanvas& canvas, int x, int y, const std::string& text) {
    canvas.TextOut(x, y, QString::fromStdString(text));
}

}  // namespace kurvo
