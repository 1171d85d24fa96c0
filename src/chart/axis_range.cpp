// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/axis_range.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kurvo {

// An empty range stays empty until the first finite value, which becomes both bounds. Starting
// from a range lets calls be chained over several point lists; NaN and infinite values are skipped
// so they cannot spoil the bounds.
std::optional<AxisRange> Cover(std::optional<AxisRange> range,
                               const std::vector<ChartPoint>& points, Coordinate coordinate) {
    for (const ChartPoint& point : points) {
        const double v = coordinate == Coordinate::X ? point.x : point.y;
        if (!std::isfinite(v)) {
            continue;
        }
        if (range) {
            range->minimum = std::min(range->minimum, v);
            range->maximum = std::max(range->maximum, v);
        } else {
            range = AxisRange{v, v};
        }
    }
    return range;
}

namespace {

bool HasFiniteSpan(AxisRange range) {
    const double span = range.maximum - range.minimum;
    return span > 0 && std::isfinite(span);
}

}  // namespace

AxisRange Drawable(AxisRange range) {
    if (range.maximum < range.minimum) {
        std::swap(range.minimum, range.maximum);
    }
    if (HasFiniteSpan(range)) {
        return range;
    }
    const double v = range.minimum;
    // A tenth of the value, but at least 1: 50 becomes 45 ... 55, while 3 becomes 2 ... 4.
    const double pad = std::max(std::fabs(v) * 0.1, 1.0);
    const AxisRange widened{v - pad, v + pad};
    // Values near the ends of the double range leave nothing to widen into.
    return HasFiniteSpan(widened) ? widened : AxisRange{0, 1};
}

AxisRange WithPixelMargin(AxisRange range, double pixels, double length) {
    const double inner = length - 2 * pixels;
    // Written as negations so that NaN also leaves the range unchanged.
    if (!(pixels > 0) || !(inner > 0) || !HasFiniteSpan(range)) {
        return range;
    }
    // Dividing by the inner length accounts for the margins themselves: 0 ... 10 with 10 of 100
    // pixels gives a pad of 10 * 10 / 80 = 1.25, and 12.5 units over 100 pixels make 1.25 exactly
    // 10 pixels.
    const double pad = (range.maximum - range.minimum) * pixels / inner;
    const AxisRange widened{range.minimum - pad, range.maximum + pad};
    return HasFiniteSpan(widened) ? widened : range;
}

}  // namespace kurvo
