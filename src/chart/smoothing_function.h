// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart function that derives the smoothed curve from its source series.

#include <cstdint>
#include <vector>

#include "chart/chart_operations.h"

namespace kurvo {

class TSmoothingFunction {
  public:
    bool Interpolate() const { return FInterpolate; }
    void SetInterpolate(bool interpolate) { FInterpolate = interpolate; }
    int Factor() const { return FFactor; }
    // Any factor below 1 stores 1.
    void SetFactor(int factor) { FFactor = factor < 1 ? 1 : factor; }

    // The owner series' new points, from the source series' points in the source's order.
    std::vector<ChartPoint> AddPoints(const std::vector<ChartPoint>& source) const;

  private:
    bool FInterpolate = true;
    std::int32_t FFactor = 4;
};

}  // namespace kurvo
