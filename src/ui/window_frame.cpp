/*
 * Gives a window its unresizable frame and the button-face background.
 */
#include "ui/window_frame.h"

#include <QPalette>

#include "ui/colors.h"

namespace kurvo {

void SetFixedWindowFrame(QWidget& window, QSize clientSize) {
    // Keeps just the type bits, so earlier hints go; CustomizeWindowHint turns off Qt's default
    // title bar hints, leaving those listed here.
    const Qt::WindowFlags type = window.windowFlags() & Qt::WindowType_Mask;
    window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(clientSize);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(kButtonFaceColor));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

}  // namespace kurvo
