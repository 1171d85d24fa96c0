// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text: parsing never crashes or hangs, and every accepted value formats to a text that
// parses again and formats to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/floating_point_error.h"
#include "core/number_rules.h"

namespace {

void CheckRoundTrip(long double value, char separator) {
    const std::string general = kurvo::FormatGeneral(value, separator);
    // Fifteen digits may round the largest extended values up past the range.
    if (std::fabs(value) > 1e4931L) {
        return;
    }
    const long double again = kurvo::ParseNumber(general, separator);
    if (kurvo::FormatGeneral(again, separator) != general) {
        std::abort();
    }
    for (int precision : {1, 4, 5, 10, 18}) {
        for (int decimals : {0, 1, 2, 4, 18}) {
            kurvo::ParseNumber(kurvo::FormatFixed(value, precision, decimals, separator),
                               separator);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] % 2 == 0 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    long double value = 0;
    try {
        value = kurvo::ParseNumber(text, separator);
    } catch (const kurvo::FloatingPointError&) {
        return 0;
    }
    CheckRoundTrip(value, separator);
    return 0;
}
