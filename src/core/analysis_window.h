// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the Calculate command needs of the main window, and nothing more.

#include <string>

#include "core/analysis_state.h"
#include "core/result_field.h"

namespace kurvo {

// The chart's series by their position in its series list, which is not the order of their
// numbers: Series4 was added to the chart before Series3.
enum ChartSeries : int {
    kSeries1 = 0,  // experimental curve
    kSeries2 = 1,  // source of the smoothed curve, never drawn
    kSeries4 = 2,  // smoothed experimental curve
    kSeries3 = 3,  // theoretical curve
    kSeries5 = 4,  // scale point, never drawn
};
inline constexpr int kChartSeriesCount = 5;
inline constexpr ChartSeries kChartSeriesInListOrder[kChartSeriesCount] = {
    kSeries1, kSeries2, kSeries4, kSeries3, kSeries5};

class AnalysisWindow {
  public:
    virtual ~AnalysisWindow() = default;

    virtual std::string IdentificationText() const = 0;
    virtual int SampleRowCount() const = 0;
    // Column 1 (the values) of StringGrid1, rows counted from 0.
    virtual std::string SampleCellText(int row) const = 0;
    // The value as measured: the line Load or a paste read it from ("24,00" beside the cell's
    // "24") while the cell still holds what was written from it, else the cell's text.
    virtual std::string MeasuredSampleText(int row) const = 0;
    virtual std::string DensityCellText(int column, int row) const = 0;

    // Shows the message window modally; returns once the user closed it.
    virtual void ShowErrorWindow(const std::string& text) = 0;
    virtual void FocusIdentification() = 0;
    // Focus to StringGrid1 with column 1, `row` as the current cell.
    virtual void FocusSampleCell(int row) = 0;

    virtual void SetFieldText(ResultField field, const std::string& text) = 0;
    // Opaque text at (x, y) on the test panel Image2, in the font the panel holds.
    virtual void DrawTestPanelText(int x, int y, const std::string& text) = 0;

    virtual void ClearChartSeries(ChartSeries series) = 0;
    // The mode RadioGroup1 has selected now.
    virtual CoordinateModes SelectedCoordinateMode() const = 0;
    // Fills the emptied series from the state, in the mode it records.
    virtual void PlotResults(const AnalysisState& state) = 0;
};

}  // namespace kurvo
