/*
 * Checks RoundTicks against a table of ranges, comparing the interval and decimals it picks, and
 * confirms that a zero-width or infinite range yields no ticks.
 */
#include "chart/axis_range.h"

#include <limits>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

TEST(AxisRangeTest, TickStepsAreOneTwoOrFiveTimesAPowerOfTenAboutTenToARange) {
    struct Case {
        AxisRange range;
        double interval;
        int decimals;
    };
    // The interval is a tenth of the range rounded up: 15 gives 1.5, hence 2, and 3 gives 0.3,
    // hence 0.5.
    const Case cases[] = {
        {{0, 10}, 1, 0},      {{0, 15}, 2, 0},         {{0, 30}, 5, 0},      {{0, 45}, 5, 0},
        {{0, 70}, 10, 0},     {{10, 13}, 0.5, 1},      {{0, 0.12}, 0.02, 2}, {{0, 0.3}, 0.05, 2},
        {{-200, 200}, 50, 0}, {{0, 1e-30}, 1e-31, 15},
    };
    for (const Case& c : cases) {
        const std::optional<AxisTicks> ticks = RoundTicks(c.range);
        ASSERT_TRUE(ticks) << c.range.maximum;
        EXPECT_DOUBLE_EQ(ticks->interval, c.interval) << c.range.minimum << " " << c.range.maximum;
        EXPECT_EQ(ticks->decimals, c.decimals) << c.range.minimum << " " << c.range.maximum;
    }
    EXPECT_FALSE(RoundTicks({1, 1}));
    EXPECT_FALSE(RoundTicks({0, std::numeric_limits<double>::infinity()}));
}

}  // namespace
}  // namespace kurvo
