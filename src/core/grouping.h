#pragma once

#include "core/analysis_state.h"
#include "core/analysis_window.h"
#include "core/interval_layout.h"

namespace kurvo {

// Frequencies, empirical probabilities, grouped mean, S, S^2 and W; Edit10..Edit13.
void GroupSample(AnalysisState& state, const IntervalLayout& layout, AnalysisWindow& window);

}  // namespace kurvo
