#include "core/calculate_command.h"

#include "core/grouping.h"
#include "core/interval_layout.h"
#include "core/normal_fit.h"
#include "core/pearson_test.h"
#include "core/sample_intake.h"

namespace kurvo {

void CalculateClick(AnalysisState& state, AnalysisWindow& window) {
    if (!IntakeSample(state, window)) {
        return;
    }
    const IntervalLayout layout = LayOutIntervals(state, window);
    GroupSample(state, layout, window);
    FitNormalLaw(state, layout, window);
    state.CoordinateMode = window.SelectedCoordinateMode();
    window.PlotResults(state);
    TestAgreement(state, window);
}

}  // namespace kurvo
