// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calculate_command.h"

#include <exception>

#include "core/grouping.h"
#include "core/interval_layout.h"
#include "core/normal_fit.h"
#include "core/pearson_test.h"
#include "core/sample_intake.h"
#include "core/second_opinion.h"

namespace kurvo {

// Runs one calculation from reading the sample to the second opinion, each step building on what
// the earlier ones left in the state. Only a run that gets through every step reaches the
// Completed outcome at the end; a refused sample returns early, and an exception is recorded and
// passed on.
void CalculateClick(AnalysisState& state, AnalysisWindow& window, CalculationRecord& record) {
    record = CalculationRecord{};
    ResultOutput output(record, window);
    try {
        if (!IntakeSample(state, output)) {
            return;
        }
        const IntervalLayout layout = LayOutIntervals(state, output);
        GroupSample(state, layout, output);
        FitNormalLaw(state, layout, output);
        output.Enter(CalculationStage::Plotting);
        // Must come before PlotResults, which draws in the mode the state records.
        state.CoordinateMode = window.SelectedCoordinateMode();
        window.PlotResults(state);
        TestAgreement(state, output);
        record.secondOpinion = FormSecondOpinion(record.sampleValues);
    } catch (const std::exception& failure) {
        // The failure still goes to the one guard that shows it; the record keeps its text.
        record.outcome = CalculationOutcome::Failed;
        record.message = failure.what();
        throw;
    }
    record.stage = CalculationStage::Done;
    record.outcome = CalculationOutcome::Completed;
}

}  // namespace kurvo
