// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/analysis_state.h"
#include "core/result_output.h"

namespace kurvo {

// What the later stages need of the layout beyond what AnalysisState keeps.
struct IntervalLayout {
    double width = 0;           // h', a whole number
    std::vector<double> lower;  // a_j
    std::vector<double> upper;  // b_j
};

// Extremes, range, interval count and width, corrected bounds and midpoints; Edit1..Edit9.
IntervalLayout LayOutIntervals(AnalysisState& state, ResultOutput& output);

}  // namespace kurvo
