// Plotting the results and switching coordinates on the real chart, repaint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>

#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "ui/fonts.h"

namespace kurvo {
namespace {

// Results of a 50-value sample in seven intervals.
AnalysisState FiftyValueState() {
    AnalysisState s;
    s.IntervalCount = 7;
    s.Midpoints = {21.5, 22.5, 23.5, 24.5, 25.5, 26.5, 27.5};
    s.Frequencies = {2, 5, 9, 13, 11, 7, 3};
    s.EmpiricalProbabilities = {0.04, 0.1, 0.18, 0.26, 0.22, 0.14, 0.06};
    s.TheoreticalProbabilities = {0.0354, 0.1066, 0.2026, 0.2452, 0.1905, 0.0955, 0.0304};
    s.TheoreticalFrequencies = {1.77, 5.33, 10.13, 12.26, 9.525, 4.775, 1.52};
    s.Mean = 24.68;
    s.StdDev = 1.55;
    s.Variance = 2.4;
    s.MaxFrequency = 13;
    s.MaxTheoreticalFrequency = 12.26;
    s.MaxEmpiricalProbability = 0.26;
    s.MaxTheoreticalProbability = 0.2452;
    return s;
}

// The same shape a thousand times wider: the ±3 StdDev range holds millions of 0.01 mm steps.
AnalysisState WideState() {
    AnalysisState s = FiftyValueState();
    for (double& x : s.Midpoints) {
        x = (x - 24.5) * 3000 + 25000;
    }
    s.Mean = 25000;
    s.StdDev = 5000;
    s.Variance = 25000000;
    return s;
}

struct Window {
    Window() : view(nullptr, TahomaPixels(11).family()) { view.resize(889, 569); }
    // What the screen would show: the pending layout, then one full paint.
    void Repaint() {
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.grab());
    }
    ChartView view;
};

void PlotAndRepaint(benchmark::State& bench, const AnalysisState& state) {
    Window window;
    for (auto _ : bench) {
        ClearAllSeries(window.view);
        PlotResults(state, window.view);
        window.Repaint();
    }
}

void SwitchAndRepaint(benchmark::State& bench, AnalysisState state) {
    Window window;
    PlotResults(state, window.view);
    int item = kProbabilityCoordinates;
    for (auto _ : bench) {
        item = 1 - item;
        RadioGroup1Click(state, window.view, item);
        window.Repaint();
    }
}

void BM_PlotFiftyValues(benchmark::State& bench) {
    PlotAndRepaint(bench, FiftyValueState());
}
void BM_PlotWideStdDev(benchmark::State& bench) {
    PlotAndRepaint(bench, WideState());
}
void BM_SwitchFiftyValues(benchmark::State& bench) {
    SwitchAndRepaint(bench, FiftyValueState());
}
void BM_SwitchWideStdDev(benchmark::State& bench) {
    SwitchAndRepaint(bench, WideState());
}

BENCHMARK(BM_PlotFiftyValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotWideStdDev)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchFiftyValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchWideStdDev)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kurvo

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    kurvo::RegisterTahoma();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
