#pragma once

#include "core/analysis_state.h"
#include "core/analysis_window.h"

namespace kurvo {

// Empties the chart and the previous results, checks the identification and the value cells,
// and parses the cells into SampleValues. False when a check stopped the command.
bool IntakeSample(AnalysisState& state, AnalysisWindow& window);

}  // namespace kurvo
