// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Results of a calculation, built by hand for the plotting tests.

#include "core/analysis_state.h"

namespace kurvo::testing {

// A sample of 20 values grouped into six intervals, in probability coordinates.
inline AnalysisState CompleteState() {
    AnalysisState s;
    s.IntervalCount = 6;
    s.Midpoints = {21, 23, 25, 27, 29, 31};
    s.Frequencies = {1, 3, 6, 5, 3, 2};
    s.EmpiricalProbabilities = {0.05, 0.15, 0.3, 0.25, 0.15, 0.1};
    s.TheoreticalProbabilities = {0.04, 0.16, 0.29, 0.27, 0.17, 0.07};
    s.TheoreticalFrequencies = {0.8, 3.2, 5.8, 5.4, 3.4, 1.4};
    s.Mean = 25.125;
    s.StdDev = 1.5;
    s.Variance = 2.25;
    s.MaxFrequency = 6;
    s.MaxTheoreticalFrequency = 5.8;
    s.MaxEmpiricalProbability = 0.3;
    s.MaxTheoreticalProbability = 0.29;
    return s;
}

}  // namespace kurvo::testing
