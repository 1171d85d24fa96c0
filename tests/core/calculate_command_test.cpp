// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calculate_command.h"

#include <limits>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calculated_record.h"
#include "core/floating_point_error.h"
#include "core/number_rules.h"
#include "fake_analysis_window.h"

namespace kurvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeAnalysisWindow;
using testing::RecordOf;

// Formats with a decimal comma, so 10.6 becomes "10,6". The tests feed numbers through text
// because the calculation reads the window's cells as text and parses them itself.
std::vector<std::string> Texts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double v : values) {
        texts.push_back(FormatGeneral(v, ','));
    }
    return texts;
}

std::vector<double> OneToThirty() {
    std::vector<double> values(30);
    std::iota(values.begin(), values.end(), 1);
    return values;
}

// Expands value and count pairs in the order given: {{1, 10}, {20, 10}} gives ten ones followed by
// ten twenties, a sample of 20.
std::vector<double> Repeated(std::initializer_list<std::pair<double, int>> runs) {
    std::vector<double> values;
    for (const auto& [value, times] : runs) {
        values.insert(values.end(), static_cast<std::size_t>(times), value);
    }
    return values;
}

// Reads Edit`first` to Edit`last`, both ends included. A field that was never written comes back
// as "<unset>", which keeps it apart from one written as an empty text and shows how far a stopped
// calculation got.
std::vector<std::string> FieldTexts(const FakeAnalysisWindow& window, int first, int last) {
    std::vector<std::string> texts;
    for (int i = first; i <= last; ++i) {
        const auto it = window.fields.find("Edit" + std::to_string(i));
        texts.push_back(it == window.fields.end() ? "<unset>" : it->second);
    }
    return texts;
}

// Pins the whole conversation with the window, order included: Edit16 is written before Edit14 and
// Edit15, and the relation is drawn before the verdict. Reordering the writes breaks this test
// even if each number stays right.
TEST(CalculateTest, OneToThirtyRunsToAcceptanceInOrder) {
    FakeAnalysisWindow window(Texts(OneToThirty()));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);

    // The range 29 over 6 intervals is 4,83, widened to the whole number 5, so the layout spans
    // 30. Centred on 15.5 it starts at 0.5, rounded to 0. The mean comes from the midpoints: 475 /
    // 30 = 15,8333. The deviation is rounded to 8,5 before it is used further, so the variance is
    // 8.5 squared, 72,25, and not the unrounded 72,22; Edit13 is six deviations, 51.
    EXPECT_THAT(
        window.calls,
        ElementsAre("clear series 0", "clear series 1", "clear series 2", "clear series 3",
                    "clear series 4", "Edit1 1", "Edit2 30", "Edit3 29", "Edit4 5,91", "Edit5 6",
                    "Edit6 4,83", "Edit7 5", "Edit8 0", "Edit9 30", "Edit10 15,8333333333333",
                    "Edit11 8,5", "Edit12 72,25", "Edit13 51", "plot mode 0", "Edit16 3",
                    "Edit14 6,65", "Edit15 7,81", "draw 70,30 <", "draw 3,110 приймається."));
    EXPECT_EQ(state.IntervalCount, 6);
    EXPECT_THAT(state.Midpoints, ElementsAre(2.5, 7.5, 12.5, 17.5, 22.5, 27.5));
    // A value on a boundary belongs to the interval above it: 5 is counted in the second, leaving
    // 1 to 4 in the first. The last interval also keeps its upper end, so 25 to 30 make six.
    EXPECT_THAT(state.Frequencies, ElementsAre(4, 5, 5, 5, 5, 6));
    EXPECT_EQ(state.StdDev, 8.5);
    EXPECT_EQ(state.Variance, 72.25);
    EXPECT_EQ(state.CorrectedMin, 0);
    EXPECT_EQ(state.CorrectedMax, 30);
    const double expected[] = {2.052, 4.355, 6.524, 6.900, 5.194, 2.755};
    ASSERT_EQ(state.TheoreticalFrequencies.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_NEAR(state.TheoreticalFrequencies[j], expected[j], 0.001) << j;
        EXPECT_DOUBLE_EQ(state.TheoreticalProbabilities[j], state.TheoreticalFrequencies[j] / 30);
    }
    // The two maxima need not come from the same interval: the largest observed frequency is in
    // the last one (6, and 6 / 30 = 0.2), the largest theoretical one in the fourth.
    EXPECT_EQ(state.MaxFrequency, 6);
    EXPECT_DOUBLE_EQ(state.MaxEmpiricalProbability, 0.2);
    EXPECT_DOUBLE_EQ(state.MaxTheoreticalFrequency, state.TheoreticalFrequencies[3]);
    EXPECT_DOUBLE_EQ(state.MaxTheoreticalProbability, state.TheoreticalProbabilities[3]);
}

TEST(CalculateTest, TwoClustersAreRejected) {
    FakeAnalysisWindow window(Texts(Repeated({{1, 10}, {20, 10}})));
    window.mode = kFrequencyCoordinates;
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);

    // Width 4 and start -2 put the ones in the first interval and the twenties in the last, with
    // midpoints 0 and 20 and mean 10. With 20 values the squares sum to 2000 and are divided by
    // 19, which gives 10,26. The two full end intervals make up most of the 78,18; the four empty
    // ones add about 11.
    EXPECT_THAT(FieldTexts(window, 1, 16),
                ElementsAre("1", "20", "19", "5,32", "6", "3,17", "4", "-2", "22", "10", "10,26",
                            "105,27", "61,56", "78,18", "7,81", "3"));
    EXPECT_THAT(state.Frequencies, ElementsAre(10, 0, 0, 0, 0, 10));
    EXPECT_EQ(state.CoordinateMode, kFrequencyCoordinates);
    // The last two calls are the comparison sign and then the verdict, so the sign is the one
    // before the end.
    EXPECT_EQ(window.calls.end()[-2], "draw 70,30 >");
    EXPECT_EQ(window.calls.back(), "draw 3,110 відкидається.");
}

TEST(CalculateTest, IntervalCountsDeviationAndCriticalValuesBySampleSize) {
    // S divides by n - 1 below 25 values and by n from 25 on.
    const std::tuple<int, const char*, const char*, const char*, const char*, const char*> sizes[] =
        {
            {20, "5,32", "6", "1,45", "3", "7,81"}, {25, "5,64", "6", "1,97", "3", "7,81"},
            {30, "5,91", "6", "2,17", "3", "7,81"}, {35, "6,13", "7", "2,33", "4", "9,49"},
            {40, "6,32", "7", "2,83", "4", "9,49"}, {45, "6,49", "7", "3,27", "4", "9,49"},
            {50, "6,65", "7", "3,68", "4", "9,49"},
        };
    for (const auto& [n, k, kPrime, deviation, f, critical] : sizes) {
        std::vector<double> values(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The remainder is taken in whole numbers before the division by 4. Where n has no
            // factor 7, this visits 0 to n - 1 once each in mixed order, so the smallest value
            // does not simply come first. For n = 35 it gives only five distinct values, seven
            // times each.
            values[static_cast<std::size_t>(i)] = 10 + (i * 7 % n) / 4.0;
        }
        FakeAnalysisWindow window(Texts(values));
        AnalysisState state;
        CalculationRecord record;
        CalculateClick(state, window, record);
        EXPECT_THAT(FieldTexts(window, 4, 5), ElementsAre(k, kPrime)) << n;
        EXPECT_EQ(window.fields.at("Edit11"), deviation) << n;
        // The degrees of freedom are the interval count less 3, so 6 intervals give 3 and 7 give
        // 4, and the critical value follows from them: 7,81 or 9,49.
        EXPECT_THAT(FieldTexts(window, 15, 16), ElementsAre(critical, f)) << n;
        EXPECT_EQ(std::accumulate(state.Frequencies.begin(), state.Frequencies.end(), 0), n);
    }
}

TEST(CalculateTest, ChiSquareEqualToTheCriticalValueIsAccepted) {
    FakeAnalysisWindow window(Texts({43, 31, 48, 41, 12, 23, 43, 16, 27, 47, 35, 41, 16, 16, 15,
                                     15, 16, 32, 28, 11, 42, 10, 42, 41, 33, 44, 23, 15, 26, 45}));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);
    // The statistic is kept to two decimals, as the record's exact 6.65 for one to thirty also
    // shows, so a tie with 7,81 can really occur. A tie must accept: only a statistic above the
    // critical value rejects.
    EXPECT_THAT(FieldTexts(window, 14, 16), ElementsAre("7,81", "7,81", "3"));
    EXPECT_EQ(window.calls.end()[-2], "draw 70,30 =");
    EXPECT_EQ(window.calls.back(), "draw 3,110 приймається.");
}

TEST(CalculateTest, EndMidpointPastTheDensityTableHasNoDensity) {
    // The first midpoint lies 4,05 standard deviations from the mean: one row past the table.
    FakeAnalysisWindow window(Texts({10, 14, 16, 16, 14, 12, 14, 16, 12, 11, 11, 15, 14, 11, 15,
                                     13, 14, 14, 14, 14, 14, 13, 13, 14, 12, 13, 13, 13, 16, 13}));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);
    ASSERT_FALSE(state.TheoreticalProbabilities.empty());
    // The range 6 over 6 intervals is exactly 1, yet the width becomes 2, the next whole number
    // above. The layout therefore runs from 7 to 19 and its first midpoint is 8. With mean 13.87
    // and deviation 1.45 that is 4.05 deviations away, where the density counts as 0 instead of
    // failing. No value lies in that interval, so zero expected meets zero observed.
    EXPECT_EQ(state.TheoreticalProbabilities.front(), 0);
    EXPECT_GT(state.TheoreticalProbabilities[1], 0);
    EXPECT_EQ(window.fields.at("Edit16"), "3");
}

TEST(CalculateTest, EqualValuesStopOnDivisionByZeroLeavingTheLayout) {
    FakeAnalysisWindow window(Texts(Repeated({{10, 20}})));
    AnalysisState state;
    CalculationRecord record;
    state.MaxFrequency = 99;  // from an earlier run
    try {
        CalculateClick(state, window, record);
        FAIL() << "no failure";
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(std::string(e.what()), "Floating point division by zero");
    }
    // The layout survives equal values because a range of 0 still gets width 1, running from 7 to
    // 13 with all twenty values in the fourth interval. The deviation is then 0, and the normal
    // fit cannot divide by it. Fields up to Edit13 are already written by then; the last three are
    // not.
    EXPECT_THAT(FieldTexts(window, 1, 16),
                ElementsAre("10", "10", "0", "5,32", "6", "0,00", "1", "7", "13", "10,5", "0", "0",
                            "0", "<unset>", "<unset>", "<unset>"));
    EXPECT_EQ(state.IntervalCount, 6);
    EXPECT_THAT(state.Frequencies, ElementsAre(0, 0, 0, 20, 0, 0));
    EXPECT_TRUE(state.TheoreticalProbabilities.empty());
    EXPECT_TRUE(state.TheoreticalFrequencies.empty());
    // The maxima are set only after the fit, so a failure there leaves the earlier run's value
    // standing.
    EXPECT_EQ(state.MaxFrequency, 99);
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "plot mode 0"), 0);
}

TEST(CalculateTest, ChecksStopWithMessageAndFocus) {
    const std::vector<std::string> full = Texts(OneToThirty());
    struct Case {
        std::string identification;
        std::vector<int> emptyRows;
        std::vector<std::string> expected;
    };
    // The identification is checked before the cells, so the first case says nothing of its two
    // empty rows. A single space passes as filled in. Of several empty cells only the first is
    // reported, counted from 1 in the message and from 0 in the focus call.
    const Case cases[] = {
        {"",
         {0, 5},
         {"message \r\n   Будь ласка, введіть ідентифікаційні дані!", "focus identification"}},
        {" ", {2, 6}, {"message \r\n             Комірка #3 не заповнена!", "focus cell 2"}},
        {"x", {29}, {"message \r\n             Комірка #30 не заповнена!", "focus cell 29"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> cells = full;
        for (int row : c.emptyRows) {
            cells[static_cast<std::size_t>(row)].clear();
        }
        FakeAnalysisWindow window(cells, c.identification);
        AnalysisState state;
        CalculationRecord record;
        state.IntervalCount = 6;
        state.Midpoints = {1, 2, 3, 4, 5, 6};
        state.SampleValues = {7};
        CalculateClick(state, window, record);
        // Skips the five series clears, which happen before any check. What remains must be
        // exactly the message and the focus.
        const std::vector<std::string> tail(window.calls.begin() + 5, window.calls.end());
        EXPECT_THAT(tail, ElementsAreArray(c.expected)) << c.identification;
        // The results of the run before are dropped before the checks, while the old sample stays
        // until a new one is actually read.
        EXPECT_EQ(state.IntervalCount, 0);
        EXPECT_TRUE(state.Midpoints.empty());
        EXPECT_THAT(state.SampleValues, ElementsAre(7));
    }
}

TEST(CalculateTest, UnparsableCellStopsWithTheStandardFailure) {
    // A space is not an empty cell, so it passes the check for filled cells and fails only when
    // parsed. 1E400 is well formed but exceeds the range of a double, which gives a different
    // message.
    const std::pair<const char*, const char*> cases[] = {
        {"-", "'-' is not a valid floating point value"},
        {" ", "' ' is not a valid floating point value"},
        {"1E400", "Floating point overflow"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<std::string> cells = Texts(OneToThirty());
        cells[4] = text;
        FakeAnalysisWindow window(cells);
        AnalysisState state;
        CalculationRecord record;
        // The inner handler checks the text and rethrows, so that the outer check still sees the
        // exception's type.
        EXPECT_THROW(
            {
                try {
                    CalculateClick(state, window, record);
                } catch (const FloatingPointError& e) {
                    EXPECT_EQ(std::string(e.what()), message);
                    throw;
                }
            },
            FloatingPointError);
        EXPECT_EQ(window.calls.size(), 5u) << "only the series were cleared";
        // The sample is given its full size before parsing starts, so a failure at the fifth cell
        // leaves 30 elements of which the first four are filled.
        ASSERT_EQ(state.SampleValues.size(), 30u);
        EXPECT_THAT(std::vector<double>(state.SampleValues.begin(), state.SampleValues.begin() + 4),
                    ElementsAre(1, 2, 3, 4));
    }
}

TEST(CalculateTest, ValuesLeftOutsideByTheWholeNumberStartStillCount) {
    // R = 5.9 gives h' 1 and L 6: the start 10.55 rounds up past the smallest value, and the
    // start 10.35 rounds down so that the largest value lies past the end.
    const std::tuple<double, double, std::vector<int>> cases[] = {
        {10.6, 11, {5, 3, 4, 3, 3, 2}},  // 10.6 and 10.9 lie below 11
        {10.4, 10, {2, 4, 3, 3, 4, 4}},  // 16.3 lies above 16
    };
    // From 10.6 the start is 11, and the first interval takes 10.6 and 10.9 besides 11.2, 11.5 and
    // 11.8, hence its 5. From 10.4 the end is 16, and the last interval takes 16.3 besides 15.2,
    // 15.5 and 15.8, hence its 4. Values outside go to the nearest end interval, so the
    // frequencies still add up to 20.
    for (const auto& [smallest, correctedMin, frequencies] : cases) {
        std::vector<double> values = {smallest, smallest + 5.9};
        for (int i = 1; i <= 18; ++i) {
            values.push_back(smallest + 0.3 * i);
        }
        FakeAnalysisWindow window(Texts(values));
        AnalysisState state;
        CalculationRecord record;
        CalculateClick(state, window, record);
        EXPECT_EQ(state.CorrectedMin, correctedMin);
        EXPECT_EQ(state.CorrectedMax, correctedMin + 6);
        EXPECT_THAT(state.Frequencies, ElementsAreArray(frequencies)) << smallest;
    }
}

TEST(CalculateTest, AnIntervalTheNormalLawCannotProduceRejectsWithoutFailure) {
    std::vector<double> values;
    for (int i = 0; i < 49; ++i) {
        values.push_back(10 + (i % 7) / 10.0);
    }
    values.push_back(1000);  // one mistyped value
    FakeAnalysisWindow window(Texts(values));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);
    // The range 990 over 7 intervals gives width 142 and a layout from 8 to 1002. The last
    // midpoint, 931, lies 7 deviations from the mean of 96.04, so its expected frequency is 0
    // while one value was observed there, and that makes the statistic infinite. The two empty
    // intervals before it also expect 0 but must add nothing: a zero divided by zero there would
    // spoil the comparison.
    EXPECT_EQ(state.TheoreticalFrequencies.back(), 0);
    EXPECT_EQ(state.Frequencies.back(), 1);
    EXPECT_EQ(window.fields.at("Edit14"), "∞");
    EXPECT_EQ(window.fields.at("Edit16"), "4");
    EXPECT_EQ(window.calls.end()[-2], "draw 70,30 >");
    EXPECT_EQ(window.calls.back(), "draw 3,110 відкидається.");
}

TEST(CalculationRecordTest, OneToThirtyKeepsTheNumbersTheWindowWasShown) {
    FakeAnalysisWindow window(Texts(OneToThirty()), "Ivanenko, KM-21");
    // The first value was loaded as "1,00".
    window.measured[0] = "1,00";
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);

    EXPECT_TRUE(record.Completed());
    EXPECT_EQ(record.stage, CalculationStage::Done);
    EXPECT_EQ(record.message, "");
    EXPECT_EQ(record.identification, "Ivanenko, KM-21");
    EXPECT_EQ(record.sampleSize, 30);
    EXPECT_EQ(record.sampleTexts, Texts(OneToThirty()));
    EXPECT_EQ(record.sampleValues, OneToThirty());
    std::vector<std::string> measured = Texts(OneToThirty());
    measured[0] = "1,00";
    EXPECT_EQ(record.measuredTexts, measured);
    // Every field's text is the one the window got, beside its number.
    for (int i = 1; i <= 16; ++i) {
        // The cast relies on each ResultField having the number of its Edit field as its value.
        EXPECT_EQ(record.Field(static_cast<ResultField>(i)).text,
                  window.fields.at("Edit" + std::to_string(i)))
            << i;
    }
    EXPECT_EQ(record.Field(ResultField::Edit10).value, state.Mean);
    EXPECT_EQ(record.Field(ResultField::Edit11).value, 8.5);
    EXPECT_EQ(record.Field(ResultField::Edit13).value, 51);
    EXPECT_EQ(record.Field(ResultField::Edit14).value, 6.65);
    EXPECT_EQ(record.Field(ResultField::Edit15).value, 7.81);
    EXPECT_EQ(record.Field(ResultField::Edit16).value, 3);
    EXPECT_EQ(record.relation, Relation::Below);
    EXPECT_EQ(record.verdict, Verdict::Accepted);

    // u_j and the table's φ(u_j) of the worked example; the rest are the state's own doubles.
    const double distances[] = {1.57, 0.98, 0.39, 0.20, 0.78, 1.37};
    // For the first interval, (15.8333 - 2.5) / 8.5 = 1.5686 is rounded to 1.57 before the lookup,
    // which gives 0.1163. Times the width 5 and over 8.5 that is the probability 0.0684, and times
    // 30 the frequency 2.052. Distances carry no sign: 17.5 lies above the mean and still gives
    // 0.20.
    const double densities[] = {0.1163, 0.2468, 0.3697, 0.3910, 0.2943, 0.1561};
    ASSERT_EQ(record.intervals.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        const IntervalRecord& interval = record.intervals[j];
        EXPECT_EQ(interval.lower, 5.0 * static_cast<double>(j)) << j;
        EXPECT_EQ(interval.upper, interval.lower + 5) << j;
        EXPECT_EQ(interval.midpoint, state.Midpoints[j]) << j;
        EXPECT_EQ(interval.frequency, state.Frequencies[j]) << j;
        EXPECT_EQ(interval.empiricalProbability, state.EmpiricalProbabilities[j]) << j;
        EXPECT_EQ(interval.standardDistance, distances[j]) << j;
        EXPECT_EQ(interval.density, densities[j]) << j;
        EXPECT_EQ(interval.theoreticalProbability, state.TheoreticalProbabilities[j]) << j;
        EXPECT_EQ(interval.theoreticalFrequency, state.TheoreticalFrequencies[j]) << j;
    }
}

TEST(CalculationRecordTest, AStoppedCalculationSaysWhereAndWhy) {
    std::vector<std::string> cellThreeEmpty = Texts(OneToThirty());
    cellThreeEmpty[2].clear();
    std::vector<std::string> cellFiveADash = Texts(OneToThirty());
    cellFiveADash[4] = "-";
    struct Case {
        const char* what;
        CalculationRecord record;
        CalculationOutcome outcome;
        CalculationStage stage;
        std::string message;
    };
    // The checks after the loop pick these cases by index, so their order matters. Refused is a
    // stop with a message to the user, Failed one by a floating point error; the stage tells how
    // far either got.
    const Case cases[] = {
        {"identification empty", RecordOf(Texts(OneToThirty()), ""), CalculationOutcome::Refused,
         CalculationStage::Intake, "\r\n   Будь ласка, введіть ідентифікаційні дані!"},
        {"cell 3 empty", RecordOf(cellThreeEmpty), CalculationOutcome::Refused,
         CalculationStage::Intake, "\r\n             Комірка #3 не заповнена!"},
        {"cell 5 not a number", RecordOf(cellFiveADash), CalculationOutcome::Failed,
         CalculationStage::Intake, "'-' is not a valid floating point value"},
        {"twenty equal values", RecordOf(Texts(Repeated({{10, 20}}))), CalculationOutcome::Failed,
         CalculationStage::NormalFit, "Floating point division by zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.record.outcome, c.outcome);
        EXPECT_EQ(c.record.stage, c.stage);
        EXPECT_EQ(c.record.message, c.message);
        EXPECT_FALSE(c.record.verdict.has_value());
    }

    // What each had read or computed before it stopped.
    EXPECT_TRUE(cases[0].record.sampleTexts.empty());
    // Cells are recorded as they are read, the empty one that stopped the reading included.
    EXPECT_THAT(cases[1].record.sampleTexts, ElementsAre("1", "2", ""));
    EXPECT_FALSE(cases[1].record.HasIntervals());
    EXPECT_EQ(cases[2].record.sampleTexts.size(), 30u);
    // Unlike the state's sample, which already has its full size, the record holds only the values
    // parsed before the dash.
    EXPECT_THAT(cases[2].record.sampleValues, ElementsAre(1, 2, 3, 4));
    const CalculationRecord& equal = cases[3].record;
    EXPECT_EQ(equal.Field(ResultField::Edit13).text, "0");
    EXPECT_EQ(equal.Field(ResultField::Edit14).text, "");
    ASSERT_EQ(equal.intervals.size(), 6u);
    EXPECT_EQ(equal.intervals[3].frequency, 20);
    // The record's intervals exist as soon as the layout does, so an unfinished fit shows as 0
    // here, while the state's theoretical vectors stay empty.
    EXPECT_EQ(equal.intervals[3].theoreticalFrequency, 0);
}

TEST(CalculationRecordTest, AnImpossibleIntervalKeepsAnInfiniteChiSquare) {
    std::vector<double> values;
    for (int i = 0; i < 49; ++i) {
        values.push_back(10 + (i % 7) / 10.0);
    }
    values.push_back(1000);
    FakeAnalysisWindow window(Texts(values));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);
    // The record keeps a real infinity beside the window's "∞", and it must compare as above the
    // critical value for the verdict to be a rejection.
    EXPECT_EQ(record.Field(ResultField::Edit14).value, std::numeric_limits<double>::infinity());
    EXPECT_EQ(record.relation, Relation::Above);
    EXPECT_EQ(record.verdict, Verdict::Rejected);
    EXPECT_EQ(record.intervals.back().density, 0);
}

TEST(CalculateTest, RunningTwiceGivesTheSameTexts) {
    FakeAnalysisWindow window(Texts(OneToThirty()));
    AnalysisState state;
    CalculationRecord record;
    CalculateClick(state, window, record);
    const auto first = window.calls;
    // Without this the second run's calls would be appended to the first's. The state and record
    // are deliberately reused: six frequencies, not twelve, show that a run replaces the earlier
    // results.
    window.calls.clear();
    CalculateClick(state, window, record);
    EXPECT_EQ(window.calls, first);
    EXPECT_EQ(state.Frequencies.size(), 6u);
}

}  // namespace
}  // namespace kurvo
