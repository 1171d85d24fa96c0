// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/locale_decimal_separator.h"

#include <QLocale>
#include <QString>

namespace kurvo {
namespace {

QString NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

}  // namespace

char LocaleDecimalSeparator() {
    QString name = NumericLocaleName();
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")) {
        return ',';
    }
    const QLocale locale(name);
    const QString point = locale.decimalPoint();
    // A separator outside ASCII cannot be typed into the grid; keep the comma then.
    if (locale.language() == QLocale::C || point.size() != 1 || point[0].unicode() > 0x7f) {
        return ',';
    }
    return static_cast<char>(point[0].unicode());
}

}  // namespace kurvo
