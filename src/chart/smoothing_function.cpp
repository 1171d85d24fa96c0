// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/smoothing_function.h"

#include <algorithm>
#include <limits>

#include "chart/b_spline.h"

namespace kurvo {

std::vector<ChartPoint> TSmoothingFunction::AddPoints(const std::vector<ChartPoint>& source) const {
    std::vector<ChartPoint> owner;
    if (source.empty()) {
        return owner;
    }
    TBSpline spline;
    for (const ChartPoint& point : source) {
        spline.AddPoint(point.x, point.y);
    }
    spline.SetInterpolated(FInterpolate);
    // Formed in 64 bits: a huge factor must not wrap around before the spline caps it.
    const std::int64_t fragments = static_cast<std::int64_t>(source.size()) * FFactor;
    spline.SetFragments(static_cast<int>(
        std::min<std::int64_t>(fragments, std::numeric_limits<std::int32_t>::max())));
    const double step = 1.0 / spline.Fragments();
    owner.reserve(static_cast<std::size_t>(spline.Fragments()) + 1);
    for (int t = 0; t <= spline.Fragments(); ++t) {
        const TVertex v = spline.Value(t * step);
        owner.push_back({v.X, v.Y});
    }
    return owner;
}

}  // namespace kurvo
