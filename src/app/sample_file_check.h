#pragma once
// One sample file through the window's Load and Calculate commands, without a window.

#include <functional>
#include <string>

#include "core/analysis_state.h"
#include "core/sample_check.h"

namespace kurvo {

// Loads `file` as "Завантажити" does into a fresh window holding `identification`, then runs
// "Розрахувати". The first message either command shows refuses the file; a failure either
// throws ends the check with the error box's text. plot, when given, draws the results.
SampleCheck CheckSampleFile(const std::string& file, const std::string& identification,
                            const std::function<void(const AnalysisState&)>& plot = {});

}  // namespace kurvo
