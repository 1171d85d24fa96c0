// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart operations that the commands use, so that plotting can run without a window.

#include <string>
#include <vector>

#include "core/analysis_window.h"

namespace kurvo {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// The chart layer's name for the number of series in the list (ChartSeries).
inline constexpr int kSeriesCount = kChartSeriesCount;

class ChartOperations {
  public:
    virtual ~ChartOperations() = default;

    // Series are addressed by list index; their points stay sorted by x.
    virtual void Clear(int series) = 0;
    virtual void AddXY(int series, double x, double y) = 0;
    virtual void AddXYs(int series, const std::vector<ChartPoint>& points) = 0;
    virtual void SetTitle(int series, const std::string& title) = 0;
    virtual void SetShowInLegend(int series, bool shown) = 0;
    // An inactive series is neither drawn nor counted in the axis ranges.
    virtual void SetActive(int series, bool active) = 0;

    // Series2 becomes the source of the smoothing that derives Series4.
    virtual void SetSeries4DataSource() = 0;
    // Replaces Series4's points by the smoothing of its source's current points.
    virtual void CheckDataSource() = 0;

    virtual void SetBottomAxisAutomatic(bool automaticMinimum, bool automaticMaximum) = 0;
    // Both bounds at once, so that no intermediate range is ever invalid.
    virtual void SetBottomAxisRange(double minimum, double maximum) = 0;
    virtual void SetLeftAxisTitle(const std::string& title) = 0;
};

}  // namespace kurvo
