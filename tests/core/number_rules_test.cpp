// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_rules.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/floating_point_error.h"

namespace kurvo {
namespace {

// Pins the rules for reading and writing numbers: which texts ParseNumber takes, the layouts the
// Format functions give, and rounding to hundredths or whole numbers. Tables of inputs and
// expected results drive the checks, with the decimal separator passed as an argument. The case
// structs hold values as long double, so that one beyond the double range, such as 1e400L, can be
// stated. Failures are expected as FloatingPointError, whether the text is no number or the result
// does not fit.
struct ParseCase {
    const char* text;
    long double value;
};

TEST(ParseNumberTest, AcceptsTheNumberForms) {
    const ParseCase cases[] = {
        {" 12,5 ", 12.5L}, {"+7", 7},         {"1,5e-3", 0.0015L}, {"1E", 1},
        {"1E+", 1},        {"5,", 5},         {",5", 0.5L},        {",", 0},
        {"05", 5},         {"-3,25", -3.25L}, {"1e1", 10},         {"  -0 ", 0},
        {"1E500", 1e500L}, {"1E400", 1e400L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const long double parsed = ParseNumber(c.text, ',');
        // As doubles, 1E500 and 1E400 both become infinite and match whatever their digits; the
        // ratio below, taken in long double, is what checks them.
        EXPECT_EQ(static_cast<double>(parsed), static_cast<double>(c.value));
        // For a zero value the divisor becomes 1 and the expected result 0. Doubles next to 1 are
        // at least 1.1e-16 apart, so the tolerance of 1e-18 lets just an exact 1 through after the
        // cast.
        EXPECT_NEAR(static_cast<double>(parsed / (c.value == 0 ? 1 : c.value)),
                    c.value == 0 ? 0.0 : 1.0, 1e-18);
    }
}

TEST(ParseNumberTest, RejectsWithTheTextInTheMessage) {
    // Leading blanks pass in the test above, but a tab or an inner blank does not, and "1.5" fails
    // because the separator here is the comma. "1E5000" is well formed but too large even for an
    // 80-bit long double, which ends near 1.19e4932.
    const char* rejected[] = {"",    "   ", "-",    "+",      "E5",     "1,2,3", "1 234,5",
                              "1.5", "12a", "\t12", "1E5000", "12,5\t", "--1",   "1e+-2"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        try {
            ParseNumber(text, ',');
            ADD_FAILURE() << "accepted";
        } catch (const FloatingPointError& e) {
            EXPECT_EQ(e.kind(), FloatingPointError::Kind::NotANumber);
            // The text is quoted untrimmed: three blanks appear as three blanks between the
            // quotes.
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(ParseNumberTest, SeparatorIsAParameter) {
    EXPECT_EQ(ParseNumber("12.5", '.'), 12.5L);
    EXPECT_THROW(ParseNumber("12,5", '.'), FloatingPointError);
}

TEST(ParseNumberTest, ExtremesNeitherHangNorOverflowSilently) {
    // 5000 nines come to about 1e5000, so a long run of digits leaves the range just as a large
    // exponent does.
    EXPECT_THROW(ParseNumber(std::string(5000, '9'), ','), FloatingPointError);
    EXPECT_NEAR(static_cast<double>(ParseNumber("1E-499", ',') / 1e-499L), 1.0, 1e-17);
    // The first nonzero digit stands at place 6001, below the smallest long double, and the result
    // is an exact 0 rather than an error.
    EXPECT_EQ(ParseNumber("0," + std::string(6000, '0') + "1", ','), 0.0L);
    // Beyond the double range the text parses, but keeping it as a double overflows.
    try {
        StoreDouble(ParseNumber("1E400", ','));
        ADD_FAILURE();
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(std::string(e.what()), "Floating point overflow");
    }
}

struct FormatCase {
    long double value;
    const char* text;
};

TEST(FormatGeneralTest, FifteenDigitsFixedOrScientific) {
    // The fixed layout reaches from 0,0001 to 999999999999999; 0,00001 and 1E15 already turn
    // scientific. Trailing zeros are dropped, and negative zero loses its sign.
    const FormatCase cases[] = {
        {12.5, "12,5"},
        {100, "100"},
        {-0.5, "-0,5"},
        {0.1, "0,1"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1e15, "1E15"},
        {1234567890123456.0, "1,23456789012346E15"},
        {-0.0, "0"},
        {7, "7"},
        {475.0 / 30, "15,8333333333333"},
        {10.26, "10,26"},
        {-1.5e-7, "-1,5E-7"},
        {999999999999999.0, "999999999999999"},
        {1e400L, "1E400"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral(c.value, ','), c.text);
    }
    EXPECT_EQ(FormatGeneral(12.5, '.'), "12.5");
}

TEST(FormatSignificantTest, FewerDigitsSameLayout) {
    const FormatCase cases[] = {
        {0.049953131223294901, "0,04995"},
        {0.050106056350005944, "0,05011"},
        {0.99999999973403864, "1"},
        {7.5399557908480135e-17, "7,54E-17"},
        {0.00015290178053406223, "0,0001529"},
        {12345.6, "1,235E4"},
        {-2.706056, "-2,706"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSignificant(c.value, 4, ','), c.text);
    }
}

TEST(FormatSignificantDigitsTest, KeepsEveryDigitAskedFor) {
    // Digits are counted after rounding: 0.99999999973403864 becomes 1 and is padded to 1,000, not
    // 1,0000. Leading zeros do not count, so 0.0001 gives 0,0001000, while zero itself stays "0".
    const FormatCase cases[] = {
        {0.049953131223294901, "0,04995"},
        {0.083800412, "0,08380"},
        {0.99999999973403864, "1,000"},
        {0.5, "0,5000"},
        {7.5399557908480135e-17, "7,540E-17"},
        {0.0001, "0,0001000"},
        {12345.6, "1,235E4"},
        {-2.7, "-2,700"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSignificantDigits(c.value, 4, ','), c.text);
    }
}

struct FixedCase {
    long double value;
    int precision;
    int decimals;
    const char* text;
};

TEST(FormatFixedTest, PrecisionAndDecimals) {
    // The precision limits the significant digits, and places left over are filled with zeros:
    // 123.456 at 4 and 2 becomes 123,50. More whole digits than the precision turn the text
    // scientific, and decimals then sets the least width of the exponent: E04 at 2, E2 at 1. A
    // precision of 1 still keeps two digits, so 12.34 gives 12,0.
    const FixedCase cases[] = {
        {5.3219, 4, 2, "5,32"},
        {0.125, 4, 2, "0,13"},
        {0.005, 4, 2, "0,01"},
        {0.0049, 4, 2, "0,00"},
        {-0.004, 4, 2, "0,00"},
        {-1.5, 4, 2, "-1,50"},
        {99.995, 4, 2, "100,00"},
        {123.456, 4, 2, "123,50"},
        {146.6, 4, 2, "146,60"},
        {12345.678, 4, 2, "1,235E04"},
        {0, 4, 2, "0,00"},
        {0.125, 5, 2, "0,13"},
        {123456.7, 5, 2, "1,2346E05"},
        {0.3989, 10, 4, "0,3989"},
        {0.054, 10, 4, "0,0540"},
        {3.9, 1, 1, "3,9"},
        {0, 1, 1, "0,0"},
        {12.34, 1, 1, "12,0"},
        {123.4, 1, 1, "1,2E2"},
        {1.4426950408889634 * 3.912023005428146 + 1, 4, 2, "6,64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, ','), c.text);
    }
    // Only the exact digits of the value count, not the decimal it was typed as.
    EXPECT_EQ(FormatFixed(2.675, 5, 2, ','), "2,67");
}

TEST(RoundingTest, HundredthsOnTheUnroundedProduct) {
    // Halves go to the even hundredth: 0.125 is 12.5 hundredths and gives 0.12, 0.375 is 37.5 and
    // gives 0.38. The double 2.675 lies just below its decimal; a product rounded to double would
    // be 267.5 and go up to 2.68.
    const std::pair<double, double> cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {1.125, 1.12},   {2.675, 2.67},   {0.355, 0.35},
        {0.015, 0.01}, {1.005, 1.0},  {12.345, 12.35}, {-0.125, -0.12}, {8.498366, 8.5},
    };
    for (const auto& [value, rounded] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(RoundToHundredths(value), rounded);
    }
}

TEST(RoundingTest, WholeNumbers) {
    const std::pair<long double, std::int64_t> halfEven[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}};
    for (const auto& [value, whole] : halfEven) {
        EXPECT_EQ(RoundHalfEven(value), whole) << static_cast<double>(value);
    }
    EXPECT_EQ(TruncateToWhole(2.9), 2);
    EXPECT_EQ(TruncateToWhole(-2.9), -2);
    EXPECT_EQ(FractionalPart(2.75), 0.75L);
    // The fraction keeps the value's sign, so it adds up with the truncated part: −2 + −0.75 =
    // −2.75.
    EXPECT_EQ(FractionalPart(-2.75), -0.75L);
    EXPECT_EQ(WholeNumberText(-42), "-42");
}

TEST(RoundingTest, ResultsBeyondSixtyFourBitsAreInvalidOperations) {
    // The unary plus turns each lambda into a plain function pointer; two lambdas have different
    // types, and the list needs a single one.
    for (auto round : {+[](long double x) { return RoundHalfEven(x); },
                       +[](long double x) { return TruncateToWhole(x); }}) {
        // A signed 64-bit number ends near 9.22e18, so 1e19 fits with neither sign.
        EXPECT_THROW(round(1e19L), FloatingPointError);
        EXPECT_THROW(round(-1e19L), FloatingPointError);
        EXPECT_THROW(round(std::numeric_limits<long double>::quiet_NaN()), FloatingPointError);
    }
    // 1e300 itself fits a double; what does not fit 64 bits is its count of hundredths, 1e302.
    EXPECT_THROW(RoundToHundredths(1e300), FloatingPointError);
}

}  // namespace
}  // namespace kurvo
