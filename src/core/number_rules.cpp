// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/floating_point_error.h"

namespace kurvo {
namespace {

// An 18-digit whole number is below 2^63, so it is held exactly in a 64-bit significand and
// converts to unsigned long long without loss.
constexpr int kCandidateDigits = 18;
constexpr int kMaxExponentRead = 500;
constexpr Extended kTwoTo63 = 9223372036854775808.0L;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 10^k, exact up to 10^27 (5^27 still fits the 64-bit significand).
Extended PowerOfTen(int k) {
    if (k <= 27) {
        Extended p = 1;
        for (int i = 0; i < k; ++i) {
            p *= 10;
        }
        return p;
    }
    return std::pow(10.0L, static_cast<Extended>(k));
}

// v * 10^k in steps small enough that the power itself neither overflows nor underflows.
Extended ScaleByPowerOfTen(Extended v, int k) {
    constexpr int kStep = 4000;
    while (k > 0) {
        const int step = std::min(k, kStep);
        v *= PowerOfTen(step);
        k -= step;
    }
    while (k < 0) {
        const int step = std::min(-k, kStep);
        // Dividing by 10^27 or less uses an exact power and rounds once; multiplying by a negative
        // power would bring in that power's own rounding error.
        v /= PowerOfTen(step);
        k += step;
    }
    return v;
}

std::int64_t ToWhole(Extended r) {
    // The range is half open because −2^63 fits the type and 2^63 does not. The negated test also
    // catches NaN, for which both comparisons are false; the cast of such values would be
    // undefined.
    if (!(r >= -kTwoTo63 && r < kTwoTo63)) {
        throw FloatingPointError::InvalidOperation();
    }
    return static_cast<std::int64_t>(r);
}

// Needs at least one digit. The stored exponent counts from a point before the first digit, hence
// the minus one: digits "754" with exponent −16 become 7,54E-17.
std::string Scientific(const DecimalDigitsResult& d, char separator, int minExponentDigits) {
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
    text += 'E';
    const int exponent = d.exponent - 1;
    if (exponent < 0) {
        text += '-';
    }
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minExponentDigits) {
        digits.insert(0, static_cast<std::size_t>(minExponentDigits) - digits.size(), '0');
    }
    return text + digits;
}

// The first `count` digits of S, filled up with zeros.
std::string LeadingDigits(const std::string& digits, int count) {
    // Covers whole numbers whose trailing zeros were dropped: "12" with count 4 gives "1200". The
    // count must not be negative.
    std::string part = digits.substr(0, static_cast<std::size_t>(count));
    part.append(static_cast<std::size_t>(count) - part.size(), '0');
    return part;
}

// The general format's layout of `d`: fixed while it needs no more than `precision` digits
// before the point and at most three zeros after it, otherwise scientific.
std::string SignificantLayout(const DecimalDigitsResult& d, int precision, char separator) {
    if (d.digits.empty()) {
        return "0";
    }
    // An exponent of −3 is still fixed, so 0.000123 reads 0,000123, while 0.0000123 has exponent
    // −4 and reads 1,23E-5.
    if (d.exponent > precision || d.exponent < -3) {
        return Scientific(d, separator, 0);
    }
    std::string text = d.negative ? "-" : "";
    if (d.exponent <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-d.exponent), '0');
        return text + d.digits;
    }
    text += LeadingDigits(d.digits, d.exponent);
    if (static_cast<int>(d.digits.size()) > d.exponent) {
        text += separator;
        text.append(d.digits, static_cast<std::size_t>(d.exponent));
    }
    return text;
}

}  // namespace

// Accepts spaces, a sign, digits with an optional separator, an optional exponent and spaces, in
// that order. All digits build one whole number and the point is applied at the end: "1,25E2"
// gives 125 with two fraction digits and exponent 2, so the power is 0 and the result 125.
Extended ParseNumber(std::string_view text, char separator) {
    const auto reject = [&]() { return FloatingPointError::NotANumber(std::string(text)); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    Extended value = 0;
    bool readMantissa = false;
    int fractionDigits = 0;
    while (i < n && IsDigit(text[i])) {
        value = value * 10 + (text[i] - '0');
        readMantissa = true;
        ++i;
    }
    if (i < n && text[i] == separator) {
        // The separator alone counts as a mantissa, so "5," reads as 5 and "," as 0.
        readMantissa = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            value = value * 10 + (text[i] - '0');
            ++fractionDigits;
            ++i;
        }
    }
    if (!readMantissa) {
        throw reject();
    }
    int exponent = 0;
    // Digits after the E are optional: "5E" reads as 5.
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Stopping at 500 keeps the exponent at 4999 or less. Digits beyond that stay unread and
        // the end-of-text check rejects them, as for "1E5000".
        while (i < n && IsDigit(text[i]) && exponent < kMaxExponentRead) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    // Catches both leftover characters and a digit string so long that the value overflowed before
    // scaling.
    if (i != n || std::isinf(value)) {
        throw reject();
    }
    // Fractions of up to a few thousand digits keep the sum within int range.
    const long long power = static_cast<long long>(exponent) - fractionDigits;
    if (value != 0) {
        value = ScaleByPowerOfTen(value, static_cast<int>(std::clamp(power, -20000LL, 20000LL)));
    }
    // Scaling can overflow a finite mantissa too, as in "1E4999". A value too small becomes zero
    // and is not rejected.
    if (std::isinf(value)) {
        throw reject();
    }
    return negative ? -value : value;
}

// Scales x to an 18-digit whole number, then rounds its decimal digits to the count wanted. Ties
// on those digits go away from zero, unlike in RoundHalfEven.
DecimalDigitsResult DecimalDigits(Extended x, int precision, int maxFraction) {
    DecimalDigitsResult result;
    result.negative = x < 0;
    const Extended magnitude = std::fabs(x);
    int exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // The logarithm can be off by one near powers of ten; the scaled value decides.
    Extended scaled = ScaleByPowerOfTen(magnitude, kCandidateDigits - exponent);
    if (scaled >= 1e18L) {
        ++exponent;
        scaled = ScaleByPowerOfTen(magnitude, kCandidateDigits - exponent);
    } else if (scaled < 1e17L) {
        --exponent;
        scaled = ScaleByPowerOfTen(magnitude, kCandidateDigits - exponent);
    }
    Extended whole = std::nearbyint(scaled);
    // Rounding can carry up to 10^18, which has nineteen digits; dividing by ten restores
    // eighteen, and the exponent takes up the shift.
    if (whole >= 1e18L) {
        whole = std::nearbyint(whole / 10);
        ++exponent;
    }
    const std::string candidates = std::to_string(static_cast<unsigned long long>(whole));

    // The number of leading digits to keep. With two decimals, 0.0004 has exponent −3 and keeps
    // −1, which is zero; 0.006 has exponent −2 and keeps 0, yet its first digit still rounds it up
    // to 0.01.
    const int keep = maxFraction < 0 ? precision : std::min(precision, exponent + maxFraction);
    if (keep < 0) {
        return {};
    }
    std::string digits;
    if (keep >= kCandidateDigits) {
        digits = candidates;
    } else {
        digits = candidates.substr(0, static_cast<std::size_t>(keep));
        if (candidates[static_cast<std::size_t>(keep)] >= '5') {
            // The carry runs left through nines: 9.97 at two digits turns "99" into a single "1"
            // with exponent 2, which is 10.
            int pos = keep - 1;
            while (pos >= 0 && digits[static_cast<std::size_t>(pos)] == '9') {
                digits[static_cast<std::size_t>(pos)] = '0';
                --pos;
            }
            if (pos >= 0) {
                ++digits[static_cast<std::size_t>(pos)];
            } else {
                // Filling rather than assigning "1" keeps g++ 12 from a false -Wrestrict alarm.
                digits.assign(1, '1');
                ++exponent;
            }
        }
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    // A fresh result also clears the sign, so a negative value that rounds to nothing is not shown
    // as minus zero.
    if (digits.empty()) {
        return {};
    }
    result.digits = digits;
    result.exponent = exponent;
    return result;
}

std::string FormatGeneral(Extended x, char separator) {
    return FormatSignificant(x, 15, separator);
}

std::string FormatSignificant(Extended x, int precision, char separator) {
    // Infinities and NaN show as "0" as well, so a caller that wants them visible must supply its
    // own text.
    if (x == 0 || !std::isfinite(x)) {
        return "0";
    }
    return SignificantLayout(DecimalDigits(x, precision, -1), precision, separator);
}

std::string FormatSignificantDigits(Extended x, int precision, char separator) {
    if (x == 0 || !std::isfinite(x)) {
        return "0";
    }
    DecimalDigitsResult d = DecimalDigits(x, precision, -1);
    // DecimalDigits drops trailing zeros; they are put back here because they state the precision.
    d.digits.resize(static_cast<std::size_t>(precision), '0');
    return SignificantLayout(d, precision, separator);
}

std::string FormatFixed(Extended x, int precision, int decimals, char separator) {
    precision = std::clamp(precision, 2, 18);
    decimals = std::clamp(decimals, 0, 18);
    DecimalDigitsResult d;
    if (x != 0 && std::isfinite(x)) {
        d = DecimalDigits(x, precision, decimals);
    }
    // Too many whole digits for the precision: 12345.6 at precision 4 with two decimals gives
    // 1,235E04, the decimals also setting the least exponent width.
    if (!d.digits.empty() && d.exponent > precision) {
        return Scientific(d, separator, decimals <= 4 ? decimals : 0);
    }
    std::string text = d.negative && !d.digits.empty() ? "-" : "";
    text += d.exponent <= 0 ? std::string("0") : LeadingDigits(d.digits, d.exponent);
    if (decimals > 0) {
        std::string fraction;
        // Restores the zeros between the point and the first digit: 0.05 has exponent −1 and digit
        // "5", giving "05".
        if (d.exponent < 0) {
            fraction.append(static_cast<std::size_t>(std::min(-d.exponent, decimals)), '0');
        }
        const std::size_t integerDigits = static_cast<std::size_t>(std::max(d.exponent, 0));
        if (d.digits.size() > integerDigits) {
            fraction.append(d.digits, integerDigits);
        }
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        text += separator;
        text += fraction;
    }
    return text;
}

double RoundToHundredths(Extended x) {
    // The product must stay extended: the double nearest 2.675 lies just below it and gives 267
    // here, while a product rounded to double would be 267.5 and round to 268.
    const Extended hundredths = static_cast<Extended>(RoundHalfEven(x * 100));
    return StoreDouble(hundredths * 0.01L);
}

std::int64_t RoundHalfEven(Extended x) {
    // Ties go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return ToWhole(std::nearbyint(x));
}

std::int64_t TruncateToWhole(Extended x) {
    return ToWhole(std::trunc(x));
}

Extended FractionalPart(Extended x) {
    // Infinity minus infinity would yield NaN, so it is raised as a failure here. Finite values
    // keep their sign: −2.75 gives −0.75.
    if (!std::isfinite(x)) {
        throw FloatingPointError::InvalidOperation();
    }
    return x - std::trunc(x);
}

std::string WholeNumberText(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace kurvo
