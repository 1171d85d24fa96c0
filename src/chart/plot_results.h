// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plotting the kept results on the chart, and the switch between the two coordinate modes.

#include "chart/chart_operations.h"
#include "core/analysis_state.h"

namespace kurvo {

// The theoretical curve never exceeds this many points, however wide the ±3 StdDev range is.
inline constexpr int kMaxTheoreticalCurvePoints = 10001;

// Empties the five series in list order.
void ClearAllSeries(ChartOperations& chart);

// Fills the emptied series in the mode state.CoordinateMode holds. Each step stops silently at
// the first value the state lacks or cannot give, keeping what it added; nothing is thrown.
void PlotResults(const AnalysisState& state, ChartOperations& chart);

// The coordinate switch: empties the chart, records the mode, retitles and replots without
// recalculating. selectedMode is the mode RadioGroup1 has just been switched to.
void RadioGroup1Click(AnalysisState& state, ChartOperations& chart, CoordinateModes selectedMode);

}  // namespace kurvo
