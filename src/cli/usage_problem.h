// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What is wrong with a command line the parser refused, in Ukrainian and naming the argument as
// the user wrote it ("-das", not Qt's "Unknown options: d, a, s").

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

namespace kurvo {

// arguments: the program's name first, as QCoreApplication::arguments() gives them; options:
// those the parser knows. parserError is told when no argument shows the fault.
QString UsageProblem(const QStringList& arguments, const QList<QCommandLineOption>& options,
                     const QString& parserError);

}  // namespace kurvo
