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

// Places `window` so that its frame is centred over the frame of `owner`'s window, inside the
// screen. Call it before the window is mapped; its frame is taken to be as wide as the owner's,
// which the same window manager decorates alike.
void CentreOverOwner(QWidget& window, const QWidget& owner);

// Shows a modeless window in front: the first time (`placed` still false, then set) made no
// larger than its screen's available area allows with its frame, and centred on it with its title
// bar on the screen; later where the user left it.
void PresentWindow(QWidget& window, bool& placed);

}  // namespace kurvo
