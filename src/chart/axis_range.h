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

struct AxisTicks {
    double interval = 1;
    int decimals = 0;  // enough to tell neighbouring labels apart
};

// Round tick steps (1, 2 or 5 times a power of ten), about ten to a range; none for a range
// without a finite, positive span.
std::optional<AxisTicks> RoundTicks(AxisRange range);

}  // namespace kurvo
