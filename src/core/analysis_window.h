#pragma once
// What the Calculate command needs of the main window, and nothing more.

#include <string>

#include "core/analysis_state.h"

namespace kurvo {

enum class ResultField {
    Edit1 = 1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11,
    Edit12,
    Edit13,
    Edit14,
    Edit15,
    Edit16
};

// The chart's series, addressed by list index 0 .. kChartSeriesCount - 1.
inline constexpr int kChartSeriesCount = 5;

class AnalysisWindow {
  public:
    virtual ~AnalysisWindow() = default;

    virtual std::string IdentificationText() const = 0;
    virtual int SampleRowCount() const = 0;
    // Column 1 (the values) of StringGrid1, rows counted from 0.
    virtual std::string SampleCellText(int row) const = 0;
    virtual std::string DensityCellText(int column, int row) const = 0;

    // Shows the message window modally; returns once the user closed it.
    virtual void ShowErrorWindow(const std::string& text) = 0;
    virtual void FocusIdentification() = 0;
    // Focus to StringGrid1 with column 1, `row` as the current cell.
    virtual void FocusSampleCell(int row) = 0;

    virtual void SetFieldText(ResultField field, const std::string& text) = 0;
    // Opaque text at (x, y) on the test panel Image2, in the font the panel holds.
    virtual void DrawTestPanelText(int x, int y, const std::string& text) = 0;

    // Chart series by list index: 0 Series1, 1 Series2, 2 Series4, 3 Series3, 4 Series5.
    virtual void ClearChartSeries(int listIndex) = 0;
    // The mode RadioGroup1 has selected now (a CoordinateModes value).
    virtual int SelectedCoordinateMode() const = 0;
    // Fills the emptied series from the state, in the mode it records.
    virtual void PlotResults(const AnalysisState& state) = 0;
};

}  // namespace kurvo
