#include "core/sample_intake.h"

#include "core/decimal_separator.h"
#include "core/number_rules.h"
#include "core/sample_messages.h"

namespace kurvo {

bool IntakeSample(AnalysisState& state, AnalysisWindow& window) {
    for (ChartSeries series : kChartSeriesInListOrder) {
        window.ClearChartSeries(series);
    }
    state.ResetResults();
    if (window.IdentificationText().empty()) {
        window.ShowErrorWindow("\r\n   Будь ласка, введіть ідентифікаційні дані!");
        window.FocusIdentification();
        return false;
    }
    const int n = window.SampleRowCount();
    for (int row = 0; row < n; ++row) {
        if (window.SampleCellText(row).empty()) {
            window.ShowErrorWindow(EmptyCellMessage(row + 1));
            window.FocusSampleCell(row);
            return false;
        }
    }
    state.SampleValues.resize(static_cast<std::size_t>(n));
    const char separator = DecimalSeparator();
    for (int row = 0; row < n; ++row) {
        state.SampleValues[static_cast<std::size_t>(row)] =
            StoreDouble(ParseNumber(window.SampleCellText(row), separator));
    }
    return true;
}

}  // namespace kurvo
