#pragma once
// The main window's part the Load and Calculate commands talk to, kept as plain texts: the
// command line runs the window's own commands against it.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis_window.h"
#include "core/result_sheet.h"
#include "io/sample_window.h"

namespace kurvo {

class HeadlessWindow : public AnalysisWindow, public SampleWindow {
  public:
    // plot: what PlotResults does; nothing when empty (the results need no chart).
    explicit HeadlessWindow(std::string identification,
                            std::function<void(const AnalysisState&)> plot = {});

    // The messages the message window would have shown, in order.
    const std::vector<std::string>& Messages() const { return messages_; }
    // Identification, field texts, the painted verdict and the sample as they stand; n is the
    // caller's.
    ResultSheet Sheet() const;

    std::string IdentificationText() const override { return sheet_.identification; }
    int SampleRowCount() const override { return rowCount_; }
    std::string SampleCellText(int row) const override;
    std::string DensityCellText(int column, int row) const override;
    void ShowErrorWindow(const std::string& text) override { messages_.push_back(text); }
    void FocusIdentification() override {}
    void FocusSampleCell(int) override {}
    void SetFieldText(ResultField field, const std::string& text) override;
    void DrawTestPanelText(int x, int y, const std::string& text) override;
    void ClearChartSeries(ChartSeries) override {}
    CoordinateModes SelectedCoordinateMode() const override { return kProbabilityCoordinates; }
    void PlotResults(const AnalysisState& state) override;
    void SetSampleRowCount(int rowCount) override;
    void SetSampleCellText(int row, const std::string& text) override;
    void SetRowNumberText(int, const std::string&) override {}
    void EmptySampleColumn() override;
    void SelectSampleSizeItem(int) override {}

  private:
    std::function<void(const AnalysisState&)> plot_;
    ResultSheet sheet_;
    // The window starts with 20 rows; rows beyond the count keep their texts, as in the grid.
    int rowCount_ = 20;
    std::vector<std::string> cells_;
    std::map<std::pair<int, int>, std::string> density_;
    std::vector<std::string> messages_;
};

}  // namespace kurvo
