// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard error box, and the guard that keeps a command's failure out of the event loop.

#include <QWidget>
#include <functional>
#include <string>

namespace kurvo {

// Modal box titled "Kurvograf" with the error icon, one OK button and the message, given its
// final period.
void ShowStandardErrorBox(QWidget* parent, const std::string& message);

// Runs a command handler; a failure ends the command where it arose and is shown in the
// standard error box, and the window stays usable with what the command had done.
void RunCommand(QWidget* parent, const std::function<void()>& command);

}  // namespace kurvo
