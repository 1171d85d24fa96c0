// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// cli/: the command line: Load and Calculate without a window, and their printed forms.
//
// The program's command line: the window with a sample file, or the windowless runs (--results,
// --report, --help, --version).

#include <QString>
#include <QStringList>
#include <optional>

namespace kurvo {

// The exit status of a command line that makes no sense.
inline constexpr int kUsageExitStatus = 2;

// True when the arguments ask for a run without the window; the window is then never created.
bool IsWindowlessRun(int argc, char** argv);

// Runs a windowless command line and returns the exit status: 0 done, 1 a file was refused or
// failed, 2 bad usage. Creates the application object it needs itself.
int RunWindowless(int argc, char** argv);

// For arguments meant for the window, when no display is there to show it: false after a
// usage error was printed (exit status 2), so that the missing display does not hide it. Qt's
// own options are set aside.
bool CheckWindowArguments(int argc, char** argv);

// The sample files the window is to open at start (none, one to load, or several for the class
// window), from the arguments left after QApplication took its own; nothing after a usage error
// was printed (exit status 2).
std::optional<QStringList> WindowSampleFiles(const QStringList& arguments);

}  // namespace kurvo
