// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/usage_problem.h"

#include <QCoreApplication>

namespace kurvo {
namespace {

// Finds the first faulty argument of a command line and words the complaint. UsageProblem walks
// the arguments in order, looks up each option name with Find, and falls back to the parser's own
// text when it finds nothing wrong. Find returns a pointer into the caller's list, valid only as
// long as that list is unchanged.
const QCommandLineOption* Find(const QList<QCommandLineOption>& options, const QString& name) {
    for (const QCommandLineOption& option : options) {
        if (option.names().contains(name)) {
            return &option;
        }
    }
    return nullptr;
}

QString Quoted(const QString& argument) {
    return QCoreApplication::translate("CommandLine", "«%1»").arg(argument);
}

}  // namespace

QString UsageProblem(const QStringList& arguments, const QList<QCommandLineOption>& options,
                     const QString& parserError) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        // A lone "-" counts as an ordinary argument, like a file name.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // "--format=json" is looked up and quoted as "--format".
        const QString written = equals < 0 ? argument : argument.left(equals);
        if (written.startsWith(QLatin1String("--"))) {
            const QCommandLineOption* option = Find(options, written.mid(2));
            if (option == nullptr) {
                return QCoreApplication::translate("CommandLine", "невідомий параметр %1")
                    .arg(Quoted(written));
            }
            // The value name alone tells whether an option takes a value, so options that take one
            // must be declared with it.
            const bool takesValue = !option->valueName().isEmpty();
            if (!takesValue && equals >= 0) {
                return QCoreApplication::translate("CommandLine", "%1 не приймає значення")
                    .arg(Quoted(written));
            }
            // The increment runs only for an option whose value is the next argument, and steps
            // over that value so it is not checked as an option, even if it starts with a dash. If
            // the option came last, i reaches the size and the value is missing.
            if (takesValue && equals < 0 && ++i == arguments.size()) {
                return QCoreApplication::translate("CommandLine", "після %1 бракує значення")
                    .arg(Quoted(written));
            }
            continue;
        }
        // One dash: one or more one-letter options written together ("-hv").
        for (const QChar letter : written.mid(1)) {
            // One unknown letter is enough to report the whole group as written.
            if (Find(options, QString(letter)) == nullptr) {
                return QCoreApplication::translate("CommandLine", "невідомий параметр %1")
                    .arg(Quoted(written));
            }
        }
    }
    return parserError;
}

}  // namespace kurvo
