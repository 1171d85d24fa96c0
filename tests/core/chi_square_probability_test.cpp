// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The p-value of Pearson's statistic against R 4.2.2: pchisq(x, f, lower.tail = FALSE).

#include "core/chi_square_probability.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

// Checks ChiSquareUpperTail in two ways: a table of statistic, degrees of freedom and reference
// tail probability compared by ratio, and exact results for arguments at the ends of the range.
// TailCase keeps x as long double, so a decimal such as 7.81L reaches the function without first
// being rounded to double. An empty optional stands for a count of degrees that has no tail,
// distinct from a tail of 0.
struct TailCase {
    long double x;
    int f;
    double p;
};

TEST(ChiSquareUpperTailTest, AgreesWithTheReferenceToTwelveDigits) {
    const TailCase cases[] = {
        {0, 3, 1},
        {1e-6L, 3, 0.99999999973403864},
        {0.5L, 3, 0.91889141165467592},
        {2.366L, 3, 0.49999509036598455},
        {6.65L, 3, 0.083930921310788581},
        {7.81L, 3, 0.050106056350005944},  // the table's critical values
        {7.8147279032511765L, 3, 0.050000000000000079},
        {7.82L, 3, 0.049881993839263554},
        {11.34L, 3, 0.010022517616912462},
        {78.18L, 3, 7.5399557908480135e-17},
        {200, 3, 4.2185411071920418e-43},
        {1300, 3, 1.4717437106980104e-281},
        {0, 4, 1},
        {0.3L, 4, 0.98981417288881657},
        {3.357L, 4, 0.49995206074773046},
        {9.48L, 4, 0.050159829104616707},
        {9.49L, 4, 0.049953131223294901},
        {9.487729036781154L, 4, 0.050000000000000072},
        {13.28L, 4, 0.0099856881429100028},
        {60, 4, 2.9008631203404549e-12},
        {700, 4, 3.4852862290890082e-150},
        {1380, 4, 1.500671152440363e-297},
        {0.004L, 1, 0.94957097115110511},
        {3.84L, 1, 0.050043521248705224},
        {1.5L, 2, 0.47236655274101469},
        {11.07L, 5, 0.050009618622405487},
        {18.31L, 10, 0.04995416634369669},
        {146.6L, 120, 0.049809993214688791},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << static_cast<double>(c.x) << ", f " << c.f);
        const std::optional<double> p = ChiSquareUpperTail(c.x, c.f);
        ASSERT_TRUE(p.has_value());
        // The ratio makes the tolerance relative: at p = 1.47e-281 a plain difference would pass
        // for any tiny result, even 0. No reference p may be 0, since it is the divisor.
        EXPECT_NEAR(*p / c.p, 1, 1e-12);
    }
}

TEST(ChiSquareUpperTailTest, BeyondDoubtIsZeroAndNoDegreesIsNone) {
    // R gives 4.4e-301 for the first: below 1e-300 the tail is shown as what it is, 0.
    EXPECT_EQ(ChiSquareUpperTail(1390, 3), 0.0);
    EXPECT_EQ(ChiSquareUpperTail(2000, 3), 0.0);
    EXPECT_EQ(ChiSquareUpperTail(5000, 4), 0.0);
    // Finite only where long double has a wider exponent range than double, which ends near
    // 1.8e308; the next line takes a true infinity.
    EXPECT_EQ(ChiSquareUpperTail(1e4000L, 4), 0.0);
    EXPECT_EQ(ChiSquareUpperTail(std::numeric_limits<long double>::infinity(), 3), 0.0);
    EXPECT_EQ(ChiSquareUpperTail(5, 0), std::nullopt);
    EXPECT_EQ(ChiSquareUpperTail(5, -2), std::nullopt);
}

}  // namespace
}  // namespace kurvo
