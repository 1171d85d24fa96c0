// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fixed-size main window on a screen too small for it: the whole window is drawn at a smaller
// scale that fits, and only where that would make its text too small to read does its client
// area scroll instead.

#include <QRect>
#include <QSize>

#include "ui/windows/window_frame.h"

class QMainWindow;

namespace kurvo {

// The smallest text the window draws, in its own pixels, and the least height on the screen,
// in device pixels, that text may shrink to.
inline constexpr int kSmallestTextPixels = 11;
inline constexpr double kLeastScreenTextPixels = 9;

// Whether a window of `size`, framed, fits the screen's `available` area.
bool WindowFits(QSize size, QRect available);

// The factor, at most 1, by which a window of `size` drawn at `devicePixelRatio` on a screen
// whose `available` area is given in the same (device-independent) pixels must shrink so that it
// fits framed; never below the factor that keeps its smallest text readable. 1 when it fits.
double ShrinkToFit(QSize size, QRect available, double devicePixelRatio);

// Leaves a window that fits as it is. Otherwise puts its central widget into a scroll area,
// lets the window shrink to the available area (it may grow back to its full size) and places it
// at the area's top left.
void FitWindowToScreen(QMainWindow& window, QRect available);

}  // namespace kurvo
