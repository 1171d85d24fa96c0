// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_fit.h"

#include <QMainWindow>
#include <QScrollArea>
#include <algorithm>

namespace kurvo {

// The comparison is inclusive: a framed window exactly as large as the area fits.
bool WindowFits(QSize size, QRect available) {
    const QSize framed = size + kWindowFrameAllowance;
    return framed.width() <= available.width() && framed.height() <= available.height();
}

double ShrinkToFit(QSize size, QRect available, double devicePixelRatio) {
    if (WindowFits(size, available)) {
        return 1;
    }
    // The frame keeps its own size in device pixels; only the window itself shrinks.
    const QSize room = available.size() - kWindowFrameAllowance;
    const double across = static_cast<double>(room.width()) / size.width();
    const double down = static_cast<double>(room.height()) / size.height();
    // At ratio 1 this is 9 / 11, about 0.82; at ratio 2 it is about 0.41. At a low ratio it can
    // exceed 1, so it is capped below to keep the clamp's lower bound from passing its upper one.
    const double readable = kLeastScreenTextPixels / (kSmallestTextPixels * devicePixelRatio);
    return std::clamp(std::min(across, down), std::min(readable, 1.0), 1.0);
}

void FitWindowToScreen(QMainWindow& window, QRect available) {
    const QSize full = window.size();
    if (WindowFits(full, available)) {
        return;
    }
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("ClientScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Taken out first, because setCentralWidget deletes the widget it replaces.
    scroll->setWidget(window.takeCentralWidget());
    window.setCentralWidget(scroll);

    const QSize room = available.size() - kWindowFrameAllowance;
    // A fixed-size window has its minimum at full size, which would make the resize below
    // ineffective.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(full);
    window.resize(full.boundedTo(room));
    window.move(available.topLeft());
}

}  // namespace kurvo
