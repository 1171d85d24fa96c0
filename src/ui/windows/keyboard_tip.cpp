// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/keyboard_tip.h"

#include <QToolTip>
#include <QWidget>

namespace kurvo {
namespace {

// Long enough to read two lines, short enough not to stand in the way.
constexpr int kShownMs = 5000;

}  // namespace

void ShowKeyboardTip(QWidget& widget, const QString& text, QRect area) {
    const QRect below = area.isEmpty() ? widget.rect() : area;
    // Hidden first, so that the same text asked for again appears (and is announced) again.
    QToolTip::hideText();
    QToolTip::showText(widget.mapToGlobal(below.bottomLeft()), text, &widget, {}, kShownMs);
}

}  // namespace kurvo
