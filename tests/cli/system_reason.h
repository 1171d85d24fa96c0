// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system's description of an error as the program shows it when run in a given locale: in
// Ukrainian where that locale is generated, as on the users' machines, in English otherwise.

#include <locale.h>

#include <cstring>
#include <string>

namespace kurvo::testing {

inline std::string SystemReasonIn(const char* localeName, int errorNumber) {
    locale_t locale = ::newlocale(LC_ALL_MASK, localeName, nullptr);
    if (locale == nullptr) {
        locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    }
    std::string text = ::strerror_l(errorNumber, locale);
    ::freelocale(locale);
    text.resize(text.find_last_not_of(" .") + 1);
    return text;
}

}  // namespace kurvo::testing
