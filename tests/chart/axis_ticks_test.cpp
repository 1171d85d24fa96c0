// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/axis_ticks.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kurvo {
namespace {

// Keeps only the label of each tick, in the order RoundTicks returns them, so that a whole axis
// compares as one vector.
std::vector<std::string> Texts(AxisRange range, char separator = ',') {
    std::vector<std::string> texts;
    for (const AxisTick& tick : RoundTicks(range, separator)) {
        texts.push_back(tick.text);
    }
    return texts;
}

TEST(AxisTicksTest, LabelsAreExactMultiplesOfARoundStep) {
    // Each list holds the multiples of the step that lie inside the range. From -0.35 to 0.12 the
    // step is 0.05, so the first label is the limit itself and the last is 0,10.
    const struct {
        AxisRange range;
        std::vector<std::string> texts;
    } cases[] = {
        // Summed steps of 0.2 from -1 miss zero by a rounding error; the labels do not.
        {{-1, 1},
         {"-1,0", "-0,8", "-0,6", "-0,4", "-0,2", "0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
        {{-0.35, 0.12},
         {"-0,35", "-0,30", "-0,25", "-0,20", "-0,15", "-0,10", "-0,05", "0,00", "0,05", "0,10"}},
        {{20.625, 29.625}, {"21", "22", "23", "24", "25", "26", "27", "28", "29"}},
        {{0, 0.083}, {"0,00", "0,01", "0,02", "0,03", "0,04", "0,05", "0,06", "0,07", "0,08"}},
        {{-300, 700},
         {"-300", "-200", "-100", "0", "100", "200", "300", "400", "500", "600", "700"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.minimum);
        EXPECT_EQ(Texts(c.range), c.texts);
    }
    // Five steps of 0.2 up from -1 give zero, whose label must not carry a minus sign.
    EXPECT_EQ(Texts({-1, 1}, '.')[5], "0.0");
}

TEST(AxisTicksTest, ExtremeRangesStillGetDistinctTicksOrNone) {
    const std::vector<AxisTick> huge = RoundTicks({-1e300, 1e300}, ',');
    ASSERT_FALSE(huge.empty());
    EXPECT_EQ(huge.front().text, "-1E300");
    // Strictly rising values rule out duplicates, which a step too small for this magnitude would
    // produce.
    for (std::size_t i = 1; i < huge.size(); ++i) {
        EXPECT_LT(huge[i - 1].value, huge[i].value);
    }
    // Beyond a double's digits the multiples fall together into few ticks, never a loop.
    EXPECT_LE(RoundTicks({1e20, 1e20 + 1e5}, ',').size(), 100u);
    // Neither range has a finite, nonzero width from which a step could be derived.
    EXPECT_TRUE(RoundTicks({1, 1}, ',').empty());
    EXPECT_TRUE(RoundTicks({0, std::numeric_limits<double>::infinity()}, ',').empty());
}

}  // namespace
}  // namespace kurvo
