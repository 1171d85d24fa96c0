// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the chart shows, as text a screen reader can speak: its title, its coordinates and the
// points of the experimental curve.

#include <string>
#include <vector>

#include "chart/chart_operations.h"

namespace kurvo {

struct ChartReading {
    std::string title;
    std::string leftAxisTitle;
    std::string bottomAxisTitle;
    std::string curveTitle;  // Series1's legend text
    std::vector<ChartPoint> curve;
    // The x values at this many decimals, as a table beside the chart writes them; negative:
    // in the general format, as the chart's own labels.
    int xDecimals = -1;
};

// "<title>. Координати: <left> від <bottom>. <curve>: (x; y), (x; y)." with the numbers as the
// window shows them; "точок немає" stands for an empty curve. UTF-8.
std::string ChartDescription(const ChartReading& reading, char decimalSeparator);

}  // namespace kurvo
