// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/mark_text.h"

#include <gtest/gtest.h>

namespace kurvo {
namespace {

TEST(FormatMarkText, GroupsThousandsAndKeepsAtMostThreeDecimals) {
    struct Case {
        double value;
        char separator;
        const char* text;
    };
    // Rounding comes before grouping and the sign: 999.9996 becomes 1000 and so gains a separator,
    // while -0.0004 becomes 0 and loses its minus. Trailing zeros are dropped, so 0.1 + 0.2 reads
    // 0,3. Halves round away from zero, as 0.0005 giving 0,001 shows.
    const Case cases[] = {
        {0.24, ',', "0,24"},
        {12, ',', "12"},
        {1234.5, ',', "1\u00A0234,5"},
        {1234.5, '.', "1,234.5"},
        {-1234567.125, ',', "-1\u00A0234\u00A0567,125"},
        {1e6, '.', "1,000,000"},
        {0.1 + 0.2, ',', "0,3"},
        {2.0 / 3.0, ',', "0,667"},
        {0.0005, ',', "0,001"},
        {0.0004, ',', "0"},
        {-0.0004, ',', "0"},
        {999.9996, ',', "1\u00A0000"},
        {0, '.', "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMarkText(c.value, c.separator), c.text) << c.value;
    }
}

}  // namespace
}  // namespace kurvo
