// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The points of the chart's five series, each kept sorted by x, and the derivation of Series4.

#include <array>
#include <cstddef>
#include <vector>

#include "chart/chart_operations.h"
#include "chart/smoothing_function.h"

namespace kurvo {

class SeriesStore {
  public:
    // A series index outside the list throws std::out_of_range.
    const std::vector<ChartPoint>& Points(int series) const;
    void Clear(int series);
    // Inserts after any points of equal x; returns the position it took.
    std::size_t Add(int series, ChartPoint point);
    void Add(int series, const std::vector<ChartPoint>& points);

    void SetSeries4DataSource() { series4HasSource_ = true; }
    // Replaces Series4's points by the smoothing of Series2's; false while it has no source.
    bool CheckDataSource();

  private:
    std::vector<ChartPoint>& Series(int series);

    std::array<std::vector<ChartPoint>, kSeriesCount> points_;
    bool series4HasSource_ = false;
    TSmoothingFunction smoothing_;
};

}  // namespace kurvo
