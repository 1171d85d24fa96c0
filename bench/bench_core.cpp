// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the analysis: the whole Calculate command against a window that only records, and
// the number rules it leans on.
#include <benchmark/benchmark.h>

#include "core/calculate_command.h"
#include "core/fake_analysis_window.h"
#include "core/number_rules.h"

namespace {

std::vector<std::string> FiftyValues() {
    std::vector<std::string> cells;
    for (int i = 0; i < 50; ++i) {
        cells.push_back(kurvo::FormatGeneral(20 + (i * 37 % 50) * 0.137L, ','));
    }
    return cells;
}

void BM_CalculateFiftyValues(benchmark::State& s) {
    kurvo::testing::FakeAnalysisWindow window(FiftyValues());
    kurvo::AnalysisState state;
    kurvo::CalculationRecord record;
    for (auto _ : s) {
        window.calls.clear();
        kurvo::CalculateClick(state, window, record);
        benchmark::DoNotOptimize(state.StdDev);
    }
}
BENCHMARK(BM_CalculateFiftyValues);

void BM_ParseNumber(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(kurvo::ParseNumber(" 12,3456 ", ','));
    }
}
BENCHMARK(BM_ParseNumber);

void BM_FormatGeneral(benchmark::State& s) {
    const double value = 475.0 / 30;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kurvo::FormatGeneral(value, ','));
    }
}
BENCHMARK(BM_FormatGeneral);

}  // namespace

BENCHMARK_MAIN();
