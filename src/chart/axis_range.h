// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Axis ranges computed from the data, and tick spacing for them.

#include <optional>
#include <vector>

#include "chart/chart_operations.h"

namespace kurvo {

struct AxisRange {
    double minimum = 0;
    double maximum = 0;
};

enum class Coordinate { X, Y };

// Widens `range` to cover the finite values of one coordinate of the points.
std::optional<AxisRange> Cover(std::optional<AxisRange> range,
                               const std::vector<ChartPoint>& points, Coordinate coordinate);

// A range an axis can draw: reversed bounds are swapped, a single value is widened around
// itself, and a range without a finite, positive span becomes 0 ... 1.
AxisRange Drawable(AxisRange range);

// `range` widened by the value of `pixels` at each end of an axis `length` pixels long, so that
// a line drawn at either bound keeps its whole pen width inside the plotting area; unchanged
// when the axis is too short for that.
AxisRange WithPixelMargin(AxisRange range, double pixels, double length);

}  // namespace kurvo
