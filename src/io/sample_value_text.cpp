// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/sample_value_text.h"

#include "core/decimal_separator.h"
#include "core/floating_point_error.h"
#include "core/number_rules.h"

namespace kurvo {

std::string SampleValueText(std::string_view line, char separator) {
    for (const char written : {separator, OtherDecimalSeparator(separator)}) {
        try {
            return FormatGeneral(ParseNumber(line, written), separator);
        } catch (const FloatingPointError&) {
        }
    }
    return {};
}

}  // namespace kurvo
