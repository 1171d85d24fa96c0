// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Parsing, rounding and display of numbers: every text<->number conversion goes through here.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/extended_math.h"

namespace kurvo {

// Throws FloatingPointError::NotANumber when the text is not a number.
Extended ParseNumber(std::string_view text, char separator);

struct DecimalDigitsResult {
    std::string digits;  // no trailing zeros; empty means zero
    int exponent = 0;    // 10^(exponent-1) <= |x| < 10^exponent
    bool negative = false;
};
// Digits of a finite non-zero x at `precision` significant digits and at most `maxFraction`
// digits after the point (a negative maxFraction means no limit).
DecimalDigitsResult DecimalDigits(Extended x, int precision, int maxFraction);

std::string FormatGeneral(Extended x, char separator);
// The general format at `precision` significant digits (FormatGeneral is precision 15).
std::string FormatSignificant(Extended x, int precision, char separator);
// The same layout with exactly `precision` significant digits, trailing zeros kept, as a figure
// of known precision is written: "0,08380", "1,000", "7,540E-17".
std::string FormatSignificantDigits(Extended x, int precision, char separator);
std::string FormatFixed(Extended x, int precision, int decimals, char separator);

// Hundredths, ties to even on the unrounded extended product, stored as a double.
double RoundToHundredths(Extended x);
// These three raise the invalid-operation failure when the result does not fit 64 bits.
std::int64_t RoundHalfEven(Extended x);
std::int64_t TruncateToWhole(Extended x);
Extended FractionalPart(Extended x);

std::string WholeNumberText(std::int64_t value);

}  // namespace kurvo
