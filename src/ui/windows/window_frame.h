// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame of the program's small windows: fixed size, a title bar with only a close button,
// and the face colour of dialogs behind their controls.

#include <QSize>
#include <QWidget>

namespace kurvo {

// Room the window manager's frame takes around a window: a title bar and thin borders.
inline constexpr QSize kWindowFrameAllowance{16, 40};

void SetFixedWindowFrame(QWidget& window, QSize clientSize);

// Gives a resizable `window` the size `wanted`, or less where its screen's available area is
// smaller with the frame around it, and centres it on that area, its title bar on the screen.
void PlaceOnScreen(QWidget& window, QSize wanted);

// Places `window` so that its frame is centred over the frame of `owner`'s window, inside the
// screen. Call it before the window is mapped; its frame is taken to be as wide as the owner's,
// which the same window manager decorates alike.
void CentreOverOwner(QWidget& window, const QWidget& owner);

}  // namespace kurvo
