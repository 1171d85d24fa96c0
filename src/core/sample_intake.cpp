// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sample_intake.h"

#include "core/decimal_separator.h"
#include "core/number_rules.h"
#include "core/sample_messages.h"
#include "core/translated_text.h"

namespace kurvo {
namespace {

// Stores the outcome and message in the record as well as showing them, so a caller without a
// visible window can still report why the sample was refused.
void Refuse(ResultOutput& output, const std::string& message) {
    output.Record().outcome = CalculationOutcome::Refused;
    output.Record().message = message;
    output.Window().ShowErrorWindow(message);
}

}  // namespace

// Old results are emptied before the checks, so a refused sample does not leave the previous chart
// or figures standing beside its message. Each refusal moves the focus to the input that caused
// it.
bool IntakeSample(AnalysisState& state, ResultOutput& output) {
    AnalysisWindow& window = output.Window();
    CalculationRecord& record = output.Record();
    output.Enter(CalculationStage::Intake);
    for (ChartSeries series : kChartSeriesInListOrder) {
        window.ClearChartSeries(series);
    }
    state.ResetResults();
    record.identification = window.IdentificationText();
    if (record.identification.empty()) {
        Refuse(output, Translated(KURVO_TEXT("SampleIntake",
                                             "\r\n   Будь ласка, введіть ідентифікаційні дані!")));
        window.FocusIdentification();
        return false;
    }
    const int n = window.SampleRowCount();
    record.sampleSize = n;
    // Stops at the first empty cell. If row 3 is empty, the record holds the texts of rows 1 to 3,
    // the last one empty, and no parsed values.
    for (int row = 0; row < n; ++row) {
        record.sampleTexts.push_back(window.SampleCellText(row));
        record.measuredTexts.push_back(window.MeasuredSampleText(row));
        if (record.sampleTexts.back().empty()) {
            Refuse(output, EmptyCellMessage(row + 1));
            window.FocusSampleCell(row);
            return false;
        }
    }
    // Reached only when every cell has text, so SampleValues is never resized for a sample that
    // was refused.
    state.SampleValues.resize(static_cast<std::size_t>(n));
    const char separator = DecimalSeparator();
    for (std::size_t row = 0; row < record.sampleTexts.size(); ++row) {
        // The record receives the value as stored in the state, not a second parse, so both hold
        // the same numbers.
        state.SampleValues[row] = StoreDouble(ParseNumber(record.sampleTexts[row], separator));
        record.sampleValues.push_back(state.SampleValues[row]);
    }
    return true;
}

}  // namespace kurvo
