// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_description.h"

#include <gtest/gtest.h>

namespace kurvo {
namespace {

TEST(ChartDescription, ListsTheExperimentalPointsInTheUsersNumbers) {
    ChartReading reading{
        "Графіки", "Частота mu,mu`", "Розмір xі, мм", "mu(x) - експериментальна", {}};
    EXPECT_EQ(ChartDescription(reading, ','),
              "Графіки. Координати: Частота mu,mu` від Розмір xі, мм. "
              "mu(x) - експериментальна: точок немає.");

    // While xDecimals is left unset, 1/3 is cut to 0,333 and 21.5 keeps its one decimal. Only the
    // y values are grouped in thousands: x stays 1234,5 while y becomes 1 500 with a no-break
    // space.
    reading.curve = {{21.5, 0}, {22.5, 1.0 / 3}, {1234.5, 1500}};
    EXPECT_EQ(ChartDescription(reading, ','),
              "Графіки. Координати: Частота mu,mu` від Розмір xі, мм. "
              "mu(x) - експериментальна: (21,5; 0), (22,5; 0,333), (1234,5; 1\u00A0500).");
    EXPECT_EQ(ChartDescription(reading, '.'),
              "Графіки. Координати: Частота mu,mu` від Розмір xі, мм. "
              "mu(x) - експериментальна: (21.5; 0), (22.5; 0.333), (1234.5; 1,500).");

    // With xDecimals at 2 each x gets exactly two decimals, so 0.004 reads 0,00 and not 0. The y
    // values keep their own format, as 21,5 shows.
    reading.curve = {{-2.0419, 21.5}, {0.004, 24.85}};
    reading.xDecimals = 2;
    EXPECT_EQ(ChartDescription(reading, ','),
              "Графіки. Координати: Частота mu,mu` від Розмір xі, мм. "
              "mu(x) - експериментальна: (-2,04; 21,5), (0,00; 24,85).");
}

}  // namespace
}  // namespace kurvo
