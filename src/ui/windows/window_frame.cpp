// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/window_frame.h"

#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "look/colors.h"

namespace kurvo {
namespace {

// The window manager's decoration around the client area of a mapped window.
QMargins FrameMargins(const QWidget& window) {
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// No larger than the screen's available area with the frame around it, and centred on that area
// with its title bar on the screen.
void FitOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize room = (available.size() - kWindowFrameAllowance).expandedTo(QSize(1, 1));
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    // A window's position is its frame's; the frame is taken at its allowance until mapped.
    QRect frame(QPoint(0, 0), window.size() + kWindowFrameAllowance);
    frame.moveCenter(available.center());
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

}  // namespace

void SetFixedWindowFrame(QWidget& window, QSize clientSize) {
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

void CentreOverOwner(QWidget& window, const QWidget& owner) {
    const QWidget& ownerWindow = *owner.window();
    // The owner's frame stands for the window's own: before the window manager frames the window
    // again at each showing, what Qt reports of its last frame can be stale.
    const QMargins frame = FrameMargins(ownerWindow);
    const QRect ownerFrame = ownerWindow.frameGeometry();
    const QSize outer = window.size().grownBy(frame);
    QPoint topLeft(ownerFrame.left() + (ownerFrame.width() - outer.width()) / 2,
                   ownerFrame.top() + (ownerFrame.height() - outer.height()) / 2);
    if (const QScreen* screen = ownerWindow.screen()) {
        const QRect available = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
                                std::max(available.left(), available.right() + 1 - outer.width())));
        topLeft.setY(
            std::clamp(topLeft.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - outer.height())));
    }
    window.setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window.size()));
}

void PresentWindow(QWidget& window, bool& placed) {
    if (!placed) {
        placed = true;
        FitOnScreen(window);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace kurvo
