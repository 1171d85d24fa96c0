// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "core/chi_square_table.h"
#include "core/density_table.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

// Checks two lookup tables: the normal density against its formula and through the grid's texts,
// and the chi-square critical values with their gaps. FilledGrid runs FillDensityGrid with a
// callback that keeps each text under {column, row} and appends the cell to order, so contents and
// writing sequence can both be examined. The caller owns order, which must not be null and should
// start empty for its indices to count the cells written.
std::map<std::pair<int, int>, std::string> FilledGrid(char separator,
                                                      std::vector<std::pair<int, int>>* order) {
    std::map<std::pair<int, int>, std::string> cells;
    FillDensityGrid(
        [&](int c, int r, const std::string& text) {
            cells[{c, r}] = text;
            order->push_back({c, r});
        },
        separator);
    return cells;
}

TEST(DensityTableTest, EveryCellIsPhiToFourPlacesAndNeverIncreases) {
    // Any start above the peak of about 0.3989 lets the first cell pass. previous lives outside
    // both loops, so the last cell of a row is also compared with the first of the next: z = 0.09
    // with 0.10.
    double previous = 1;
    for (int r = 0; r < kDensityRows; ++r) {
        for (int c = 0; c < kDensityColumns; ++c) {
            const double z = r / 10.0 + c / 100.0;
            const double phi = std::exp(-z * z / 2) / std::sqrt(2 * M_PI);
            const double value = NormalDensityTable(r, c);
            EXPECT_NEAR(value, phi, 0.00005) << z;
            // Closeness to phi alone would admit further digits; this demands a value of exactly
            // four places.
            EXPECT_EQ(value, std::round(value * 10000) / 10000) << z;
            EXPECT_LE(value, previous) << z;
            EXPECT_GT(value, 0) << z;
            previous = value;
        }
    }
}

TEST(DensityTableTest, GridTextsAddressingAndOrder) {
    std::vector<std::pair<int, int>> order;
    const auto cells = FilledGrid(',', &order);
    // 11 columns by 41 rows: 11 heading cells, then 40 row labels from index 11, then 400 values
    // from index 51.
    ASSERT_EQ(order.size(), 451u);
    EXPECT_EQ(order[0], std::make_pair(0, 0));
    EXPECT_EQ(order[1], std::make_pair(1, 0));
    EXPECT_EQ(order[11], std::make_pair(0, 1));
    EXPECT_EQ(order[51], std::make_pair(1, 1));
    EXPECT_EQ(order[52], std::make_pair(1, 2));  // values go column by column
    EXPECT_EQ(cells.at({0, 0}), "z");
    EXPECT_EQ(cells.at({10, 0}), "9");
    EXPECT_EQ(cells.at({0, 1}), "0,0");
    EXPECT_EQ(cells.at({0, 16}), "1,5");
    EXPECT_EQ(cells.at({0, 40}), "3,9");
    // Cell {c, r} holds the density at (r − 1) / 10 + (c − 1) / 100: {8, 16} is z = 1.57, 0,1163.
    const std::pair<std::pair<int, int>, const char*> values[] = {
        {{1, 1}, "0,3989"},  {{3, 1}, "0,3989"},   {{4, 1}, "0,3988"},  {{10, 1}, "0,3973"},
        {{1, 11}, "0,2420"}, {{10, 11}, "0,2203"}, {{1, 21}, "0,0540"}, {{1, 40}, "0,0002"},
        {{9, 40}, "0,0001"}, {{10, 40}, "0,0001"}, {{8, 16}, "0,1163"}, {{9, 10}, "0,2468"},
    };
    for (const auto& [cell, text] : values) {
        EXPECT_EQ(cells.at(cell), text) << cell.first << "," << cell.second;
    }
    EXPECT_EQ(ParseNumber(cells.at({1, 1}), ','), ParseNumber("0,3989", ','));
}

TEST(DensityTableTest, TextsFollowTheSeparator) {
    std::vector<std::pair<int, int>> order;
    const auto cells = FilledGrid('.', &order);
    EXPECT_EQ(cells.at({0, 16}), "1.5");
    EXPECT_EQ(static_cast<double>(ParseNumber(cells.at({1, 11}), '.')), 0.242);
}

TEST(ChiSquareTableTest, EntriesAndGaps) {
    // An f without an entry gives 0, whether it falls in a gap, as 16 does, or outside the table,
    // as −1 and 121 do.
    const std::pair<int, double> entries[] = {{3, 7.81},   {4, 9.49},    {15, 25.0},
                                              {26, 38.88}, {120, 146.6}, {16, 0},
                                              {2, 0},      {-1, 0},      {121, 0}};
    for (const auto& [f, value] : entries) {
        EXPECT_EQ(ChiSquareCriticalValue(f), value) << f;
        // Pearson's statistic is rounded to hundredths; equality with the table must be reachable.
        EXPECT_EQ(RoundToHundredths(value), value) << f;
    }
}

}  // namespace
}  // namespace kurvo
