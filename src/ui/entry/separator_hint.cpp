// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/separator_hint.h"

#include <QCoreApplication>

namespace kurvo {

QString SeparatorHint(char separator) {
    switch (separator) {
        case ',':
            return QCoreApplication::translate(
                "SeparatorHint",
                "У комірці лише число: цифри, мінус на початку, кома в дробі (24,86).\n"
                "Клавіші крапки, «ю» і «б» теж ставлять кому.");
        case '.':
            return QCoreApplication::translate(
                "SeparatorHint",
                "У комірці лише число: цифри, мінус на початку, крапка в дробі (24.86).\n"
                "Клавіші коми, «ю» і «б» теж ставлять крапку.");
        default:
            return QCoreApplication::translate(
                       "SeparatorHint",
                       "У комірці лише число: цифри, мінус на початку, «%1» в дробі (24%186).")
                .arg(QLatin1Char(separator));
    }
}

}  // namespace kurvo
