// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/series_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kurvo {
namespace {

// NaN sorts with the infinities, which keeps the ordering strict for any input.
double SortKey(double x) {
    return std::isnan(x) ? std::numeric_limits<double>::infinity() : x;
}

bool ByX(const ChartPoint& a, const ChartPoint& b) {
    return SortKey(a.x) < SortKey(b.x);
}

}  // namespace

const std::vector<ChartPoint>& SeriesStore::Points(int series) const {
    return points_.at(static_cast<std::size_t>(series));
}

std::vector<ChartPoint>& SeriesStore::Series(int series) {
    return points_.at(static_cast<std::size_t>(series));
}

void SeriesStore::Clear(int series) {
    Series(series).clear();
}

std::size_t SeriesStore::Add(int series, ChartPoint point) {
    std::vector<ChartPoint>& points = Series(series);
    const auto position = std::upper_bound(points.begin(), points.end(), point, ByX);
    return static_cast<std::size_t>(points.insert(position, point) - points.begin());
}

void SeriesStore::Add(int series, const std::vector<ChartPoint>& added) {
    std::vector<ChartPoint>& points = Series(series);
    const auto oldCount = static_cast<std::ptrdiff_t>(points.size());
    points.insert(points.end(), added.begin(), added.end());
    const auto middle = points.begin() + oldCount;
    // Stable on both steps: points of equal x keep the order in which they came.
    if (!std::is_sorted(middle, points.end(), ByX)) {
        std::stable_sort(middle, points.end(), ByX);
    }
    std::inplace_merge(points.begin(), middle, points.end(), ByX);
}

bool SeriesStore::CheckDataSource() {
    if (!series4HasSource_) {
        return false;
    }
    std::vector<ChartPoint>& smoothed = Series(kSeries4);
    smoothed = smoothing_.AddPoints(Points(kSeries2));
    std::stable_sort(smoothed.begin(), smoothed.end(), ByX);
    return true;
}

}  // namespace kurvo
