// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Calculate command on the real chart followed by one coordinate switch, each with the
// chart's repaint, for an everyday sample and for one whose spread is thousands of millimetres.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "core/calculate_command.h"
#include "core/fake_analysis_window.h"
#include "core/number_rules.h"
#include "look/fonts.h"
#include "offscreen_main.h"

namespace kurvo {
namespace {

// Fifty values around `centre`, spread over about ±3 `spread`.
std::vector<std::string> Sample(double centre, double spread) {
    std::vector<std::string> cells;
    for (int i = 0; i < 50; ++i) {
        const double offset = ((i * 37 % 50) - 24.5) / 24.5 * 2.4 * spread;
        cells.push_back(FormatGeneral(centre + offset * (1 - 0.6 * (i % 3 == 0)), ','));
    }
    return cells;
}

// Calculate's window: texts and messages as the fake keeps them, the chart the real one.
class ChartedWindow : public testing::FakeAnalysisWindow {
  public:
    explicit ChartedWindow(std::vector<std::string> cells)
        : FakeAnalysisWindow(std::move(cells)), view(nullptr, TahomaPixels(11).family()) {
        view.resize(889, 569);
    }
    void ClearChartSeries(ChartSeries series) override { view.Clear(series); }
    void PlotResults(const AnalysisState& state) override { kurvo::PlotResults(state, view); }

    // What the screen would show: the pending layout, then one full paint.
    void Repaint() {
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.grab());
    }

    ChartView view;
};

void CalculateAndRepaint(benchmark::State& bench, double centre, double spread) {
    ChartedWindow window(Sample(centre, spread));
    AnalysisState state;
    CalculationRecord record;
    for (auto _ : bench) {
        window.calls.clear();
        CalculateClick(state, window, record);
        window.Repaint();
    }
    bench.counters["StdDev"] = state.StdDev;
    bench.counters["curve_points"] = static_cast<double>(window.view.Points(kSeries3).size());
}

// Each iteration switches to the other mode: half of them draw the density curve.
void SwitchAndRepaint(benchmark::State& bench, double centre, double spread) {
    ChartedWindow window(Sample(centre, spread));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);
    CoordinateModes mode = kProbabilityCoordinates;
    for (auto _ : bench) {
        mode = mode == kProbabilityCoordinates ? kFrequencyCoordinates : kProbabilityCoordinates;
        RadioGroup1Click(state, window.view, mode);
        window.Repaint();
    }
}

void BM_CalculateFiftyValues(benchmark::State& bench) {
    CalculateAndRepaint(bench, 25, 0.6);
}
void BM_CalculateStdDevNear5000(benchmark::State& bench) {
    CalculateAndRepaint(bench, 25000, 5000);
}
void BM_SwitchFiftyValues(benchmark::State& bench) {
    SwitchAndRepaint(bench, 25, 0.6);
}
void BM_SwitchStdDevNear5000(benchmark::State& bench) {
    SwitchAndRepaint(bench, 25000, 5000);
}

BENCHMARK(BM_CalculateFiftyValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateStdDevNear5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchFiftyValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchStdDevNear5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kurvo

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv);
}
