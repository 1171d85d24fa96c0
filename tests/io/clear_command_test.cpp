// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Clear command against a stand-in window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/sample_states.h"
#include "core/analysis_state.h"
#include "io/clear_command.h"
#include "io/fake_sample_window.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeSampleWindow;

// The whole record of one Clear, 25 calls. Tests compare it for equality, so a missing, extra or
// reordered call fails; a step added to Clear has to be added here at its place.
Lines ExpectedCalls() {
    Lines calls = {"EmptySampleColumn", "SetBottomAxisRange 0.000000 0.000000"};
    for (int i = 0; i < 5; ++i) {
        calls.push_back("ClearChartSeries " + std::to_string(i));
    }
    calls.push_back("EmptyIdentification");
    // Fields are numbered from 1, unlike the chart series above, which start at 0.
    for (int field = 1; field <= 16; ++field) {
        calls.push_back("SetFieldText " + std::to_string(field) + " \"\"");
    }
    calls.push_back("DrawTestPanel");
    return calls;
}

// Covers only what a calculation produces. The sample values and the coordinate mode outlive a
// Clear, so the tests check them separately.
void ExpectEmptyResults(const AnalysisState& state) {
    EXPECT_EQ(state.IntervalCount, 0);
    EXPECT_EQ(state.MaxFrequency, 0);
    for (double value : {state.Mean, state.StdDev, state.Variance, state.CorrectedMin,
                         state.CorrectedMax, state.MaxEmpiricalProbability,
                         state.MaxTheoreticalProbability, state.MaxTheoreticalFrequency}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(state.Midpoints.empty());
    EXPECT_TRUE(state.Frequencies.empty());
    EXPECT_TRUE(state.EmpiricalProbabilities.empty());
    EXPECT_TRUE(state.TheoreticalProbabilities.empty());
    EXPECT_TRUE(state.TheoreticalFrequencies.empty());
}

TEST(ClearCommandTest, AtStartUpEveryStepRunsInOrder) {
    AnalysisState state;
    state.SampleValues.resize(50);
    FakeSampleWindow window;
    ClearClick(state, window);
    EXPECT_EQ(window.calls, ExpectedCalls());
    ExpectEmptyResults(state);
    EXPECT_EQ(state.SampleValues.size(), 50u);
    // Fifty empty strings: the rows are still there, only their texts are gone.
    EXPECT_EQ(window.ShownValues(), Lines(50));

    // A second Clear does the same again.
    window.calls.clear();
    // The record was emptied first, because the window adds to it and would otherwise hold both
    // runs.
    ClearClick(state, window);
    EXPECT_EQ(window.calls, ExpectedCalls());
}

TEST(ClearCommandTest, AfterACalculationTheResultsAreForgotten) {
    AnalysisState state = testing::CompleteState();
    state.CoordinateMode = kFrequencyCoordinates;
    // Nonzero limits, so that a Clear which skipped them would be noticed.
    state.CorrectedMin = 20;
    state.CorrectedMax = 32;
    state.SampleValues = std::vector<double>(30, 12.5);
    FakeSampleWindow window;
    window.rowCount = 30;
    window.selectedItem = 2;
    window.values = Lines(50, "12,5");
    window.identification = "Петренко, КН-21";

    ClearClick(state, window);
    ExpectEmptyResults(state);
    EXPECT_EQ(state.CoordinateMode, kFrequencyCoordinates);
    // Clear empties the texts in the window but leaves the numbers already read from them in the
    // state.
    EXPECT_EQ(state.SampleValues, std::vector<double>(30, 12.5));
    EXPECT_EQ(window.calls, ExpectedCalls());
    EXPECT_EQ(window.identification, "");
    EXPECT_EQ(window.ShownValues(), Lines(30));
    EXPECT_EQ(window.rowCount, 30);
    EXPECT_EQ(window.selectedItem, 2);
    // The numbering column is not cleared: the last of the 30 rows, at index 29, still says 30.
    EXPECT_EQ(window.numbers[29], "30");
}

TEST(ClearCommandTest, RowsHiddenByASmallerSizeKeepTheirTexts) {
    AnalysisState state;
    FakeSampleWindow window;
    window.values = Lines(50, "3,5");
    window.rowCount = 20;
    ClearClick(state, window);
    EXPECT_EQ(window.ShownValues(), Lines(20));
    // Rows 0 to 19 were shown and are emptied; the 30 from index 20 on were hidden and still hold
    // "3,5".
    EXPECT_EQ(Lines(window.values.begin() + 20, window.values.end()), Lines(30, "3,5"));
}

}  // namespace
}  // namespace kurvo
