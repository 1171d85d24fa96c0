// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/error_box.h"

#include <QMessageBox>

#include <exception>

#include "core/floating_point_error.h"

namespace kurvo {

void ShowStandardErrorBox(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kurvograf"),
                    QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void RunCommand(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& failure) {
        // A CommandFailure carries the box's text; anything else (running out of memory) is
        // still no reason to lose the window.
        ShowStandardErrorBox(parent, failure.what());
    }
}

}  // namespace kurvo
