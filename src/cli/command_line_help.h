// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of --help and --version. The program writes them itself, in Ukrainian like the
// window: Qt's own help headings and option texts are English, or only partly translated.

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace kurvo {

// The help page: the usage, what the program does, the options not hidden from help (with "--",
// the end of the options) and the file argument, in two columns wrapped at 80 characters.
QString HelpText(const QList<QCommandLineOption>& options);

// The version, the copyright and the licence.
QString VersionText(const QString& version);

}  // namespace kurvo
