// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the analysis: the whole Calculate command against a window that only records, the
// number rules it leans on, and what the second opinion and the p-value add to it.
#include <benchmark/benchmark.h>

#include "core/calculate_command.h"
#include "core/chi_square_probability.h"
#include "core/fake_analysis_window.h"
#include "core/number_rules.h"
#include "core/second_opinion.h"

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

// Compare with BM_CalculateFiftyValues: the added cost of each calculation.
void BM_SecondOpinionFiftyValues(benchmark::State& s) {
    std::vector<double> sample;
    for (const std::string& cell : FiftyValues()) {
        sample.push_back(static_cast<double>(kurvo::ParseNumber(cell, ',')));
    }
    for (auto _ : s) {
        benchmark::DoNotOptimize(kurvo::FormSecondOpinion(sample));
    }
}
BENCHMARK(BM_SecondOpinionFiftyValues);

void BM_ChiSquareUpperTail(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(kurvo::ChiSquareUpperTail(9.49L, 4));
        benchmark::DoNotOptimize(kurvo::ChiSquareUpperTail(78.18L, 3));
    }
}
BENCHMARK(BM_ChiSquareUpperTail);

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
