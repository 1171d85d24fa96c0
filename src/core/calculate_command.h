#pragma once
// The Calculate command: intake, layout, grouping, normal fit, plotting and Pearson's test.

#include "core/analysis_state.h"
#include "core/analysis_window.h"

namespace kurvo {

// Runs the whole command against the window. Failures of the number rules propagate as
// FloatingPointError after every result computed before them has been written.
void CalculateClick(AnalysisState& state, AnalysisWindow& window);

}  // namespace kurvo
