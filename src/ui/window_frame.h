#pragma once
// The frame of the program's small windows: fixed size, a title bar with only a close button,
// and the face colour of dialogs behind their controls.

#include <QSize>
#include <QWidget>

namespace kurvo {

void SetFixedWindowFrame(QWidget& window, QSize clientSize);

}  // namespace kurvo
