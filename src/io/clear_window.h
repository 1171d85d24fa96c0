// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the Clear command needs of the main window, and nothing more.

#include "core/analysis_window.h"

namespace kurvo {

class ClearWindow {
  public:
    virtual ~ClearWindow() = default;

    // Empties column 1 of StringGrid1 in the rows the grid has now.
    virtual void EmptySampleColumn() = 0;
    // Sets both bounds of the chart's bottom axis at once; leaves automatic or fixed as it is.
    virtual void SetBottomAxisRange(double minimum, double maximum) = 0;
    virtual void ClearChartSeries(ChartSeries series) = 0;
    virtual void EmptyIdentification() = 0;
    virtual void SetFieldText(ResultField field, const std::string& text) = 0;
    // Repaints the test panel Image2 in its start-up state.
    virtual void DrawTestPanel() = 0;
};

}  // namespace kurvo
