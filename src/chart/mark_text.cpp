// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/mark_text.h"

#include <cmath>
#include <cstddef>

#include "core/number_rules.h"

namespace kurvo {
namespace {

// Turns a value into grouped text by asking DecimalDigits for its rounded digits and decimal
// exponent, then building the whole part, its separators and the fraction from them.
constexpr int kPrecision = 15;
constexpr int kMaxDecimals = 3;
constexpr const char* kNoBreakSpace = "\u00A0";

std::string GroupThousands(const std::string& digits, const std::string& separator) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string FormatMarkText(double value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return {};
    }
    DecimalDigitsResult d;
    if (value != 0) {
        d = DecimalDigits(value, kPrecision, kMaxDecimals);
    }
    if (d.digits.empty()) {
        return "0";
    }
    // The exponent is the place of the decimal point in the digits: "12345" with 4 stands for
    // 1234.5, so four whole digits; zero or less leaves the whole part at "0".
    const std::size_t wholeDigits = d.exponent > 0 ? static_cast<std::size_t>(d.exponent) : 0;
    std::string whole = "0";
    if (wholeDigits > 0) {
        whole = d.digits.substr(0, wholeDigits);
        whole.append(wholeDigits - whole.size(), '0');
    }
    std::string text = d.negative ? "-" : "";
    text += GroupThousands(whole, decimalSeparator == '.' ? "," : kNoBreakSpace);
    if (d.digits.size() > wholeDigits) {
        text += decimalSeparator;
        // Puts back the zeros after the point: "5" with exponent -2 becomes 0.005.
        if (d.exponent < 0) {
            text.append(static_cast<std::size_t>(-d.exponent), '0');
        }
        text.append(d.digits, wholeDigits);
    }
    return text;
}

}  // namespace kurvo
