// The Clear command against a stand-in window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis_state.h"
#include "io/clear_command.h"
#include "io/fake_sample_window.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeSampleWindow;

Lines ExpectedCalls() {
    Lines calls = {"EmptySampleColumn", "SetBottomAxisRange 0.000000 0.000000"};
    for (int i = 0; i < 5; ++i) {
        calls.push_back("ClearChartSeries " + std::to_string(i));
    }
    calls.push_back("EmptyIdentification");
    for (int field = 1; field <= 16; ++field) {
        calls.push_back("SetFieldText " + std::to_string(field) + " \"\"");
    }
    calls.push_back("DrawTestPanel");
    return calls;
}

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
    EXPECT_EQ(window.ShownValues(), Lines(50));

    // A second Clear does the same again.
    window.calls.clear();
    ClearClick(state, window);
    EXPECT_EQ(window.calls, ExpectedCalls());
}

TEST(ClearCommandTest, AfterACalculationTheResultsAreForgotten) {
    AnalysisState state;
    state.CoordinateMode = kFrequencyCoordinates;
    state.IntervalCount = 6;
    state.MaxFrequency = 9;
    state.Mean = 12.5;
    state.StdDev = 1.25;
    state.Variance = 1.5625;
    state.CorrectedMin = 9;
    state.CorrectedMax = 16;
    state.MaxEmpiricalProbability = 0.3;
    state.MaxTheoreticalProbability = 0.28;
    state.MaxTheoreticalFrequency = 8.4;
    state.SampleValues = std::vector<double>(30, 12.5);
    state.Midpoints = {10, 12, 14};
    state.Frequencies = {9, 12, 9};
    state.EmpiricalProbabilities = {0.3, 0.4, 0.3};
    state.TheoreticalProbabilities = {0.28, 0.44, 0.28};
    state.TheoreticalFrequencies = {8.4, 13.2, 8.4};
    FakeSampleWindow window;
    window.rowCount = 30;
    window.selectedItem = 2;
    window.values = Lines(50, "12,5");
    window.identification = "Петренко, КН-21";

    ClearClick(state, window);
    ExpectEmptyResults(state);
    EXPECT_EQ(state.CoordinateMode, kFrequencyCoordinates);
    EXPECT_EQ(state.SampleValues, std::vector<double>(30, 12.5));
    EXPECT_EQ(window.calls, ExpectedCalls());
    EXPECT_EQ(window.identification, "");
    EXPECT_EQ(window.ShownValues(), Lines(30));
    EXPECT_EQ(window.rowCount, 30);
    EXPECT_EQ(window.selectedItem, 2);
    EXPECT_EQ(window.numbers[29], "30");
}

TEST(ClearCommandTest, RowsHiddenByASmallerSizeKeepTheirTexts) {
    AnalysisState state;
    FakeSampleWindow window;
    window.values = Lines(50, "3,5");
    window.rowCount = 20;
    ClearClick(state, window);
    EXPECT_EQ(window.ShownValues(), Lines(20));
    EXPECT_EQ(Lines(window.values.begin() + 20, window.values.end()), Lines(30, "3,5"));
}

}  // namespace
}  // namespace kurvo
