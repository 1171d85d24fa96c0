// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system colours the window and its painted panels share.

#include <QColor>

namespace kurvo {

// Face of buttons and dialogs: the window background and the fill of the panels.
inline constexpr QRgb kButtonFaceColor = qRgb(240, 240, 240);
// The frame of the panels.
inline constexpr QRgb kGrayColor = qRgb(128, 128, 128);
// Text in windows.
inline constexpr QRgb kWindowTextColor = qRgb(0, 0, 0);

}  // namespace kurvo
