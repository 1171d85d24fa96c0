// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An analysis window without a window: it holds the texts and records every call in order.

#include <map>
#include <string>
#include <vector>

#include "core/analysis_window.h"
#include "core/density_table.h"

namespace kurvo::testing {

// Answers an analysis window's reads from stored texts and turns its output calls into strings
// appended to calls, so a test can check what was shown and in what order. The constructor takes
// the identification and sample cells and fills the density grid with decimal commas. Field texts
// are also kept by name in fields, where a later write replaces an earlier one. A test may set
// mode or measured before it starts a calculation.
class FakeAnalysisWindow : public AnalysisWindow {
  public:
    explicit FakeAnalysisWindow(std::vector<std::string> cells = {},
                                std::string identification = "Student, group 1")
        : identification_(std::move(identification)), cells_(std::move(cells)) {
        FillDensityGrid(
            [this](int c, int r, const std::string& text) {
                density_[{c, r}] = text;
            },
            ',');
    }

    std::string IdentificationText() const override { return identification_; }
    int SampleRowCount() const override { return static_cast<int>(cells_.size()); }
    // at() throws std::out_of_range for a row outside the cells, a negative one included, instead
    // of reading past the end.
    std::string SampleCellText(int row) const override { return cells_.at(row); }
    std::string MeasuredSampleText(int row) const override {
        // Rows count from 0 as in cells_. A row absent here falls back to its cell's text, so
        // measured needs entries just for the rows that differ.
        const auto kept = measured.find(row);
        return kept != measured.end() ? kept->second : SampleCellText(row);
    }
    std::string DensityCellText(int column, int row) const override {
        return density_.at({column, row});
    }
    void ShowErrorWindow(const std::string& text) override { calls.push_back("message " + text); }
    void FocusIdentification() override { calls.push_back("focus identification"); }
    void FocusSampleCell(int row) override { calls.push_back("focus cell " + std::to_string(row)); }
    void SetFieldText(ResultField field, const std::string& text) override {
        // The name carries the enumerator's number: 14 gives "Edit14", both as the key in fields
        // and at the front of the recorded call.
        const std::string name = "Edit" + std::to_string(static_cast<int>(field));
        fields[name] = text;
        calls.push_back(name + " " + text);
    }
    void DrawTestPanelText(int x, int y, const std::string& text) override {
        calls.push_back("draw " + std::to_string(x) + "," + std::to_string(y) + " " + text);
    }
    void ClearChartSeries(ChartSeries series) override {
        calls.push_back("clear series " + std::to_string(series));
    }
    CoordinateModes SelectedCoordinateMode() const override { return mode; }
    void PlotResults(const AnalysisState& state) override {
        calls.push_back("plot mode " + std::to_string(state.CoordinateMode));
    }

    std::string identification_;
    std::vector<std::string> cells_;
    std::map<std::pair<int, int>, std::string> density_;
    // Rows whose value was measured as another text than the cell's.
    std::map<int, std::string> measured;
    CoordinateModes mode = kProbabilityCoordinates;
    std::map<std::string, std::string> fields;
    std::vector<std::string> calls;
};

}  // namespace kurvo::testing
