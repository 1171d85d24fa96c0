// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's part the Load and Calculate commands talk to, kept as plain texts: the
// command line runs the window's own commands against it. The results themselves are in the
// Calculate command's record; this window does not show them.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis_window.h"
#include "io/sample_window.h"

namespace kurvo {

class HeadlessWindow : public AnalysisWindow, public SampleWindow {
  public:
    // plot: what PlotResults does; nothing when empty (the results need no chart).
    explicit HeadlessWindow(std::string identification,
                            std::function<void(const AnalysisState&)> plot = {});

    // The messages the message window would have shown, in order.
    const std::vector<std::string>& Messages() const { return messages_; }

    std::string IdentificationText() const override { return identification_; }
    int SampleRowCount() const override { return rowCount_; }
    std::string SampleCellText(int row) const override;
    std::string MeasuredSampleText(int row) const override;
    std::string DensityCellText(int column, int row) const override;
    void ShowErrorWindow(const std::string& text) override { messages_.push_back(text); }
    void FocusIdentification() override {}
    void FocusSampleCell(int) override {}
    void SetFieldText(ResultField, const std::string&) override {}
    void DrawTestPanelText(int, int, const std::string&) override {}
    void ClearChartSeries(ChartSeries) override {}
    CoordinateModes SelectedCoordinateMode() const override { return kProbabilityCoordinates; }
    void PlotResults(const AnalysisState& state) override;
    void SetSampleRowCount(int rowCount) override;
    void SetSampleCellText(int row, const std::string& text) override;
    void SetMeasuredSampleCell(int row, const std::string& text,
                               const std::string& measured) override;
    void SetRowNumberText(int, const std::string&) override {}
    void EmptySampleColumn() override;
    void SelectSampleSizeItem(int) override {}

  private:
    std::function<void(const AnalysisState&)> plot_;
    std::string identification_;
    // The window starts with 20 rows; rows beyond the count keep their texts, as in the grid.
    int rowCount_ = 20;
    std::vector<std::string> cells_;
    // Beside each cell the line it was read from; empty once the cell changed.
    std::vector<std::string> measured_;
    std::map<std::pair<int, int>, std::string> density_;
    std::vector<std::string> messages_;
};

}  // namespace kurvo
