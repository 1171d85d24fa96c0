// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis_state.h"

namespace kurvo {

// Empties the state at two depths: ResetResults drops the figures and the series per interval,
// while ResetAll runs it first and then zeroes the four maxima that it leaves standing.
void AnalysisState::ResetResults() {
    IntervalCount = 0;
    Mean = 0;
    StdDev = 0;
    Variance = 0;
    CorrectedMin = 0;
    CorrectedMax = 0;
    Midpoints.clear();
    Frequencies.clear();
    EmpiricalProbabilities.clear();
    TheoreticalProbabilities.clear();
    TheoreticalFrequencies.clear();
}

void AnalysisState::ResetAll() {
    ResetResults();
    MaxFrequency = 0;
    MaxEmpiricalProbability = 0;
    MaxTheoreticalProbability = 0;
    MaxTheoreticalFrequency = 0;
}

}  // namespace kurvo
