// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tool tip brought up by a key rather than by the pointer: why a key did nothing.

#include <QRect>
#include <QString>

class QWidget;

namespace kurvo {

// Shows `text` for a few seconds just below `area` of `widget` (the whole widget when `area` is
// empty), where the eyes are on the keyboard's work. The tip is a window of its own with the
// tool-tip role, which screen readers announce as it appears.
void ShowKeyboardTip(QWidget& widget, const QString& text, QRect area = {});

}  // namespace kurvo
