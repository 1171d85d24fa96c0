// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/separator_hint.h"

#include <QCoreApplication>

namespace kurvo {

QString SeparatorHint(char separator) {
    // Comma and point have whole texts of their own because the second line names the opposite
    // key, the one SampleKeyCharacter turns into the separator. Each literal is also the key under
    // which its translation is looked up, so changing its wording detaches an existing
    // translation.
    switch (separator) {
        case ',':
            return QCoreApplication::translate("SeparatorHint",
                                               "Десяткові дроби пишуться через кому: 24,86.\n"
                                               "Клавіша крапки теж ставить кому.");
        case '.':
            return QCoreApplication::translate("SeparatorHint",
                                               "Десяткові дроби пишуться через крапку: 24.86.\n"
                                               "Клавіша коми теж ставить крапку.");
        default:
            return QCoreApplication::translate("SeparatorHint",
                                               "Десяткові дроби пишуться через «%1»: 24%186.")
                .arg(QLatin1Char(separator));
    }
}

}  // namespace kurvo
