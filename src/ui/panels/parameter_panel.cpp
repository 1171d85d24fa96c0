// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/parameter_panel.h"

#include <QCoreApplication>

namespace kurvo {

std::vector<PanelPiece> ParameterPanelPieces(const PanelCanvas& canvas) {
    // Subscripts, primes and squares follow the measured width of what stands before them.
    const int x12 = canvas.TextWidth(QStringLiteral("X"), 12);
    const int min10 = canvas.TextWidth(QStringLiteral("min"), 10);
    const int max10 = canvas.TextWidth(QStringLiteral("max"), 10);
    // The sign of X max is placed by the width "max" would have at the larger size.
    const int max12 = canvas.TextWidth(QStringLiteral("max"), 12);
    const int prime12 = canvas.TextWidth(QStringLiteral("`"), 12);
    const int s12 = canvas.TextWidth(QStringLiteral("     S"), 12);
    const int two12 = canvas.TextWidth(QStringLiteral("2"), 12);
    // The bar's ink stands 4 pixels over the mean's row and starts with its X, however deep the
    // face sets its underscore.
    const int barInkTop = canvas.InkBounds(QStringLiteral("_"), 12).top();
    const int spaces12 = canvas.TextWidth(QStringLiteral("      "), 12);
    const QString mm = QCoreApplication::translate("ParameterPanel", "мм");
    return {
        // X min
        {12, 10, 1, QStringLiteral("X")},
        {10, 11 + x12, 4, QStringLiteral("min")},
        {12, 12 + x12 + min10, 1, QStringLiteral("=")},
        {11, 125, 1, mm},
        // X max
        {12, 6, 26, QStringLiteral("X")},
        {10, 7 + x12, 29, QStringLiteral("max")},
        {12, 3 + x12 + max12, 26, QStringLiteral("=")},
        {11, 125, 26, mm},
        // R, k, k', h, h'
        {12, 2, 51, QStringLiteral("      R=")},
        {11, 125, 51, mm},
        {12, 4, 76, QStringLiteral("      k=")},
        {12, 5, 101, QStringLiteral("    k`=")},
        {12, 4, 126, QStringLiteral("      h=")},
        {11, 125, 126, mm},
        {12, 5, 151, QStringLiteral("    h`=")},
        {11, 125, 151, mm},
        // X' min
        {12, 6, 176, QStringLiteral("X")},
        {10, 7 + x12, 179, QStringLiteral("min")},
        {12, 7 + x12 + min10, 176, QStringLiteral("`")},
        {12, 4 + x12 + min10 + prime12, 176, QStringLiteral("=")},
        {11, 125, 176, mm},
        // The bar of the mean below goes first: the cells of X' max cover its upper part only.
        {12, 4 + spaces12, 222 - barInkTop, QStringLiteral("_")},
        // X' max
        {12, 2, 201, QStringLiteral("X")},
        {10, 3 + x12, 204, QStringLiteral("max")},
        {12, 4 + x12 + max10, 201, QStringLiteral("`")},
        {12, 1 + x12 + max10 + prime12, 201, QStringLiteral("=")},
        {11, 125, 201, mm},
        // Mean (under the bar), S
        {12, 4, 226, QStringLiteral("      X=")},
        {11, 125, 226, mm},
        {12, 4, 251, QStringLiteral("      S=")},
        {11, 125, 251, mm},
        // S squared, in square millimetres
        {12, 2, 276, QStringLiteral("     S")},
        {8, 3 + s12, 271, QStringLiteral("2")},
        {12, s12 + two12, 276, QStringLiteral("=")},
        {11, 125, 276, mm},
        {8, 146, 271, QStringLiteral("2")},
        // W
        {12, 4, 301, QStringLiteral("     W=")},
        {11, 125, 301, mm},
    };
}

void DrawParameterPanel(PanelCanvas& canvas) {
    PaintEmptyPanel(canvas);
    PaintPieces(canvas, ParameterPanelPieces(canvas));
}

}  // namespace kurvo
