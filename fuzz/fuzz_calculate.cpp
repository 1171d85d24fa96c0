// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole Calculate command and its plotting on the real chart, from arbitrary cell texts:
// every failure must be a CommandFailure for the error box, never a fault; then both coordinate
// modes replot from what the command kept.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "core/calculate_command.h"
#include "core/fake_analysis_window.h"
#include "core/floating_point_error.h"
#include "core/sample_sizes.h"
#include "offscreen_application.h"

namespace {

kurvo::ChartView* chart = nullptr;

// The stand-in window with the real chart behind it.
class ChartedWindow : public kurvo::testing::FakeAnalysisWindow {
  public:
    using FakeAnalysisWindow::FakeAnalysisWindow;
    void ClearChartSeries(kurvo::ChartSeries series) override { chart->Clear(series); }
    void PlotResults(const kurvo::AnalysisState& state) override {
        kurvo::PlotResults(state, *chart);
    }
};

// The record holds what the window was shown and the very numbers the state kept.
void CheckRecord(const kurvo::CalculationRecord& record, const kurvo::AnalysisState& state,
                 const ChartedWindow& window) {
    for (int i = 1; i <= 16; ++i) {
        const auto shown = window.fields.find("Edit" + std::to_string(i));
        const std::string& text = record.Field(static_cast<kurvo::ResultField>(i)).text;
        if (text != (shown == window.fields.end() ? std::string() : shown->second)) {
            __builtin_trap();
        }
    }
    const bool laidOut = state.IntervalCount > 0;
    if (record.HasIntervals() != laidOut ||
        (laidOut && record.intervals.size() != state.Midpoints.size())) {
        __builtin_trap();
    }
    for (std::size_t j = 0; j < record.intervals.size(); ++j) {
        if (record.intervals[j].midpoint != state.Midpoints[j] ||
            (j < state.Frequencies.size() &&
             record.intervals[j].frequency != state.Frequencies[j])) {
            __builtin_trap();
        }
    }
    if (record.Completed() != record.verdict.has_value()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartOffscreenApplication(argc, argv);
    chart = new kurvo::ChartView(nullptr, QApplication::font().family());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks the sample size and the mode; the rest are the cells, one a line.
    const int n = 20 + 5 * (data[0] % 7);
    std::vector<std::string> cells;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (static_cast<int>(cells.size()) < n) {
        const std::size_t end = rest.find('\n');
        cells.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    ChartedWindow window(cells);
    window.mode = static_cast<kurvo::CoordinateModes>((data[0] >> 3) % 2);
    kurvo::AnalysisState state;
    kurvo::CalculationRecord record;
    try {
        kurvo::CalculateClick(state, window, record);
    } catch (const kurvo::CommandFailure&) {
        // Shown in the error box; the window keeps what was written, the record says why.
        if (record.outcome != kurvo::CalculationOutcome::Failed || record.message.empty()) {
            __builtin_trap();
        }
    }
    CheckRecord(record, state, window);
    kurvo::RadioGroup1Click(state, *chart, kurvo::kFrequencyCoordinates);
    kurvo::RadioGroup1Click(state, *chart, kurvo::kProbabilityCoordinates);
    return 0;
}
