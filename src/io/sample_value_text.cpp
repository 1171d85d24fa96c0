// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/sample_value_text.h"

#include <algorithm>

#include "core/decimal_separator.h"
#include "core/floating_point_error.h"
#include "core/number_rules.h"

namespace kurvo {

// Both functions try the wanted separator first and turn to the other only when ParseNumber
// throws. The first returns the number formatted anew, or an empty text after two failures; the
// second keeps the line's own digits.
std::string SampleValueText(std::string_view line, char separator) {
    for (const char written : {separator, OtherDecimalSeparator(separator)}) {
        try {
            return FormatGeneral(ParseNumber(line, written), separator);
        } catch (const FloatingPointError&) {
        }
    }
    return {};
}

std::string MeasuredValueText(std::string_view line, char separator) {
    // A line of blanks finds nothing; the clamp lets substr start at the end and give an empty
    // text instead of throwing.
    const std::size_t first = std::min(line.find_first_not_of(' '), line.size());
    std::string text(line.substr(first, line.find_last_not_of(' ') + 1 - first));
    try {
        // Called only to see whether it throws.
        ParseNumber(text, separator);
    } catch (const FloatingPointError&) {
        // Read with the other separator: a number has at most one.
        const std::size_t other = text.find(OtherDecimalSeparator(separator));
        if (other != std::string::npos) {
            text[other] = separator;
        }
    }
    return text;
}

}  // namespace kurvo
