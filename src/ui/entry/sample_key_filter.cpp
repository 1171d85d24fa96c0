// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_key_filter.h"

#include "core/decimal_separator.h"

namespace kurvo {

// The casts through unsigned char keep a negative char from widening into a huge char32_t that
// would match nothing.
char32_t SampleKeyCharacter(char32_t typed, char separator) {
    if (typed == static_cast<unsigned char>(OtherDecimalSeparator(separator))) {
        return static_cast<unsigned char>(separator);
    }
    return typed;
}

bool SampleKeyAccepted(char32_t typed, const std::string& cellText, char separator) {
    typed = SampleKeyCharacter(typed, separator);
    if (typed == kBackspaceCharacter || (typed >= U'1' && typed <= U'9')) {
        return true;
    }
    if (typed == static_cast<unsigned char>(separator)) {
        // The separator needs a digit before it and may occur once: "12" takes it, while "", "-"
        // and "1,2" do not.
        return !cellText.empty() && cellText != "-" &&
               cellText.find(separator) == std::string::npos;
    }
    switch (typed) {
        case U'0':
            // Refuses a second leading zero: "0" stays as it is, but "10" can become "100".
            return cellText != "0" && cellText != "-0";
        case U'-':
            return cellText.empty();
        default:
            return false;
    }
}

}  // namespace kurvo
