// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/keyboard_tip.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace kurvo {
namespace {

// Long enough to read two lines, short enough not to stand in the way.
constexpr int kShownMs = 5000;

}  // namespace

void ShowKeyboardTip(QWidget& widget, const QString& text, QRect area) {
    const QRect below = area.isEmpty() ? widget.rect() : area;
    // A tip still up would only be moved, its time not renewed and nothing said again: it goes,
    // and the new one is shown and announced afresh.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) {
            window->hide();
        }
    }
    QToolTip::showText(widget.mapToGlobal(below.bottomLeft()), text, &widget, {}, kShownMs);
}

}  // namespace kurvo
