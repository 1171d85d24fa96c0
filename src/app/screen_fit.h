// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fixed-size main window on a screen too small for it: its client area scrolls instead of
// running off the screen.

#include <QRect>
#include <QSize>

class QMainWindow;

namespace kurvo {

// Room the window manager's frame takes around a window: a title bar and thin borders.
inline constexpr QSize kWindowFrameAllowance{16, 40};

// Whether a window of `size`, framed, fits the screen's `available` area.
bool WindowFits(QSize size, QRect available);

// Leaves a window that fits as it is. Otherwise puts its central widget into a scroll area,
// lets the window shrink to the available area (it may grow back to its full size) and places it
// at the area's top left.
void FitWindowToScreen(QMainWindow& window, QRect available);

}  // namespace kurvo
