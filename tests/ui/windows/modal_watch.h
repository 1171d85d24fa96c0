// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Acts on the next modal window once it is up, so a test can drive exec() without a user.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace kurvo {

// `act` gets the modal window and must close it. A window that never comes is left alone
// after a few seconds, so the test fails instead of hanging.
inline void WhenModalShown(std::function<void(QWidget*)> act, int triesLeft = 300) {
    QTimer::singleShot(10, [act = std::move(act), triesLeft] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
            act(modal);
        } else if (triesLeft > 0) {
            WhenModalShown(act, triesLeft - 1);
        }
    });
}

}  // namespace kurvo
