// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/clear_command.h"

namespace kurvo {
// Empties the sample column, axis range and chart series, resets the state, then blanks the
// identification and result fields and repaints the test panel.
void ClearClick(AnalysisState& state, ClearWindow& window) {
    window.EmptySampleColumn();
    window.SetBottomAxisRange(0, 0);
    for (ChartSeries series : kChartSeriesInListOrder) {
        window.ClearChartSeries(series);
    }
    state.ResetAll();
    window.EmptyIdentification();
    // Steps through the enum's integer values, so Edit1 to Edit16 must stay consecutive.
    for (int field = static_cast<int>(ResultField::Edit1);
         field <= static_cast<int>(ResultField::Edit16); ++field) {
        window.SetFieldText(static_cast<ResultField>(field), "");
    }
    window.DrawTestPanel();
}

}  // namespace kurvo
