// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/plot_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "chart/smoothing_function.h"
#include "recording_chart.h"
#include "sample_states.h"

namespace kurvo {
namespace {

using testing::CompleteState;
using testing::RecordingChart;

// Splitting off one coordinate lets a whole series be compared with a plain vector from the state.
std::vector<double> Xs(const std::vector<ChartPoint>& points) {
    std::vector<double> xs;
    for (const ChartPoint& p : points) {
        xs.push_back(p.x);
    }
    return xs;
}

std::vector<double> Ys(const std::vector<ChartPoint>& points) {
    std::vector<double> ys;
    for (const ChartPoint& p : points) {
        ys.push_back(p.y);
    }
    return ys;
}

// Compares without a tolerance: the same state put through the same arithmetic has to give
// identical doubles, in the same order and number.
void ExpectSamePoints(const RecordingChart& a, const RecordingChart& b) {
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_EQ(Xs(a.Points(series)), Xs(b.Points(series))) << series;
        EXPECT_EQ(Ys(a.Points(series)), Ys(b.Points(series))) << series;
    }
}

TEST(PlotResults, ProbabilityCoordinatesFillEverySeries) {
    const AnalysisState state = CompleteState();
    RecordingChart chart;
    // Switched off beforehand so that the check further down proves PlotResults turns it on again.
    chart.active[kSeries4] = false;
    PlotResults(state, chart);

    EXPECT_EQ(chart.bottomAutomatic, (std::array<bool, 2>{false, false}));
    // The limits are the mean plus and minus three deviations: 25.125 - 4.5 and 25.125 + 4.5.
    EXPECT_EQ(chart.bottomRange, (std::array<double, 2>{20.625, 29.625}));
    EXPECT_EQ(Xs(chart.Points(kSeries1)), state.Midpoints);
    EXPECT_EQ(Ys(chart.Points(kSeries1)), state.EmpiricalProbabilities);
    EXPECT_EQ(Ys(chart.Points(kSeries2)), state.TheoreticalProbabilities);
    ASSERT_EQ(chart.Points(kSeries5).size(), 1u);
    EXPECT_EQ(chart.Points(kSeries5)[0].x, 21);
    // The single scale point sits at the first midpoint, 5 % above the larger of the two maxima:
    // 1.05 * 0.3 = 0.315. It leaves headroom above the data.
    EXPECT_DOUBLE_EQ(chart.Points(kSeries5)[0].y, 0.315);

    const std::vector<ChartPoint>& smoothed = chart.Points(kSeries4);
    EXPECT_TRUE(chart.active[kSeries4]);
    // Smoothing yields four steps per source point plus the starting point: 4 * 6 + 1 = 25. The
    // source is kSeries2, as the comparison of the y values below shows.
    ASSERT_EQ(smoothed.size(), 25u);
    EXPECT_DOUBLE_EQ(smoothed.front().x, 21);
    EXPECT_DOUBLE_EQ(smoothed.back().x, 31);
    EXPECT_EQ(Ys(smoothed), Ys(TSmoothingFunction().AddPoints(chart.Points(kSeries2))));

    // 2062.5 and 2962.5 go to the even neighbours: 901 points 0.01 mm apart.
    const std::vector<ChartPoint>& curve = chart.Points(kSeries3);
    ASSERT_EQ(curve.size(), 901u);
    EXPECT_EQ(curve.front().x, 20.62);
    EXPECT_EQ(curve.back().x, 29.62);
    for (std::size_t k = 0; k < curve.size(); ++k) {
        // The x is built from a whole number of hundredths and rounded to double only at the end,
        // which makes an exact comparison possible. Adding 0.01 over and over would drift away
        // from these values.
        ASSERT_EQ(curve[k].x, static_cast<double>((2062 + static_cast<long double>(k)) / 100));
        const double d = curve[k].x - state.Mean;
        // This is the density of the normal law. It takes Variance for the exponent and StdDev for
        // the factor, so a state must keep the two in step, as 1.5 and 2.25 are here.
        const double expected = std::exp(-d * d / (2 * state.Variance)) /
                                (std::sqrt(2 * std::numbers::pi) * state.StdDev);
        ASSERT_NEAR(curve[k].y, expected, 1e-15);
    }
}

TEST(PlotResults, FrequencyCoordinatesHaveNoTheoreticalCurve) {
    AnalysisState state = CompleteState();
    state.CoordinateMode = kFrequencyCoordinates;
    RecordingChart chart;
    PlotResults(state, chart);

    // The counts from the state are written out as doubles because Ys returns doubles.
    EXPECT_EQ(Ys(chart.Points(kSeries1)), (std::vector<double>{1, 3, 6, 5, 3, 2}));
    EXPECT_EQ(Ys(chart.Points(kSeries2)), state.TheoreticalFrequencies);
    EXPECT_EQ(chart.Points(kSeries4).size(), 25u);
    EXPECT_TRUE(chart.Points(kSeries3).empty());
    ASSERT_EQ(chart.Points(kSeries5).size(), 1u);
    // The scale point follows the mode: here it is 1.05 times the largest frequency, 6, and not
    // the largest probability.
    EXPECT_DOUBLE_EQ(chart.Points(kSeries5)[0].y, 6.3);
}

TEST(PlotResults, ScalePointLiftsTheLargerMaximum) {
    struct Case {
        int mode;
        int maxFrequency;
        double maxTheoreticalFrequency;
        double maxEmpirical;
        double maxTheoretical;
        double expected;
    };
    // Either maximum may be the larger one: 11.7 beats 11 and gives 12.285, while 12 beats 11.7
    // and gives 12.6. The 50s in the last row belong to the other mode and must be ignored, so 0.4
    // leads to 0.42.
    const Case cases[] = {
        {kFrequencyCoordinates, 11, 11.7, 0, 0, 12.285},
        {kFrequencyCoordinates, 11, 11.0, 0, 0, 11.55},
        {kFrequencyCoordinates, 12, 11.7, 0, 0, 12.6},
        {kProbabilityCoordinates, 0, 0, 0.3, 0.35, 0.3675},
        {kProbabilityCoordinates, 50, 50, 0.4, 0.35, 0.42},
    };
    for (const Case& c : cases) {
        AnalysisState state = CompleteState();
        state.CoordinateMode = c.mode;
        state.MaxFrequency = c.maxFrequency;
        state.MaxTheoreticalFrequency = c.maxTheoreticalFrequency;
        state.MaxEmpiricalProbability = c.maxEmpirical;
        state.MaxTheoreticalProbability = c.maxTheoretical;
        RecordingChart chart;
        PlotResults(state, chart);
        ASSERT_EQ(chart.Points(kSeries5).size(), 1u);
        EXPECT_DOUBLE_EQ(chart.Points(kSeries5)[0].y, c.expected) << c.expected;
    }
}

TEST(RadioGroup1Click, RetitlesForEachModeAndReplotsWhatCalculatePlotted) {
    AnalysisState state = CompleteState();
    RecordingChart calculated;
    PlotResults(state, calculated);

    RecordingChart chart;
    for (int series = 0; series < kSeriesCount; ++series) {
        // A stray point in each series shows whether the switch clears old points before it plots;
        // one left behind would upset the comparisons below.
        chart.AddXY(series, 100, 100);
    }
    RadioGroup1Click(state, chart, kFrequencyCoordinates);
    EXPECT_EQ(state.CoordinateMode, kFrequencyCoordinates);
    EXPECT_EQ(chart.leftAxisTitle, "Частота mu,mu`");
    EXPECT_EQ(chart.titles[kSeries1], "mu(x) - експериментальна");
    EXPECT_EQ(chart.titles[kSeries4], "mu`(x) - експериментальна зглаждена");
    EXPECT_FALSE(chart.inLegend[kSeries3]);
    // The series is only hidden from the legend in this mode, so its title keeps the chart's
    // starting value.
    EXPECT_EQ(chart.titles[kSeries3], "start3");
    EXPECT_EQ(Ys(chart.Points(kSeries1)), (std::vector<double>{1, 3, 6, 5, 3, 2}));
    EXPECT_TRUE(chart.Points(kSeries3).empty());

    RadioGroup1Click(state, chart, kProbabilityCoordinates);
    EXPECT_EQ(state.CoordinateMode, kProbabilityCoordinates);
    EXPECT_EQ(chart.leftAxisTitle, "Ймовірність Pu,Pu`,P");
    EXPECT_EQ(chart.titles[kSeries1], "Pu(x) - експериментальна");
    EXPECT_EQ(chart.titles[kSeries4], "Pu`(x)-експериментальна зглаждена");
    EXPECT_TRUE(chart.inLegend[kSeries3]);
    EXPECT_EQ(chart.titles[kSeries3], "P(x) - теоретична");
    // Switching there and back has to end with the same points as a direct plot, so neither the
    // stray points nor those of the frequency mode may remain.
    ExpectSamePoints(chart, calculated);
}

TEST(RadioGroup1Click, BeforeAnyCalculationOnlyTitlesAndAxisChange) {
    AnalysisState state;
    RecordingChart chart;
    RadioGroup1Click(state, chart, kFrequencyCoordinates);
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_TRUE(chart.Points(series).empty()) << series;
    }
    EXPECT_EQ(chart.bottomAutomatic, (std::array<bool, 2>{false, false}));
    // The range is still written without results: a mean and deviation of zero give 0 to 0.
    EXPECT_EQ(chart.bottomRange, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(chart.titles[kSeries1], "mu(x) - експериментальна");
    EXPECT_FALSE(chart.inLegend[kSeries3]);
}

// A calculation stopped by a zero StdDev: no theoretical sequences, maxima of an earlier run.
TEST(RadioGroup1Click, PartlyFilledStatePlotsAsFarAsItCan) {
    for (const CoordinateModes mode : {kProbabilityCoordinates, kFrequencyCoordinates}) {
        AnalysisState state = CompleteState();
        state.TheoreticalProbabilities.clear();
        state.TheoreticalFrequencies.clear();
        state.Mean = 25;
        state.StdDev = 0;
        state.Variance = 0;
        RecordingChart chart;
        RadioGroup1Click(state, chart, mode);

        // With no deviation, three deviations either way leave both limits on the mean.
        EXPECT_EQ(chart.bottomRange, (std::array<double, 2>{25, 25}));
        // The maxima are still filled in, so the scale point is drawn although the theoretical
        // sequences are empty.
        ASSERT_EQ(chart.Points(kSeries5).size(), 1u) << mode;
        EXPECT_EQ(chart.Points(kSeries5)[0].x, 21);
        // One point arrives and not six: the first measured value is added, then plotting of the
        // intervals ends because there is no theoretical value to go with it.
        ASSERT_EQ(chart.Points(kSeries1).size(), 1u) << mode;
        EXPECT_EQ(chart.Points(kSeries1)[0].y, mode == kFrequencyCoordinates ? 1 : 0.05);
        EXPECT_TRUE(chart.Points(kSeries2).empty());
        // The smoothed series has kSeries2 as its source, and an empty source gives an empty
        // curve.
        EXPECT_TRUE(chart.Points(kSeries4).empty());
        // The density divides by the deviation, so a zero leaves no curve to draw.
        EXPECT_TRUE(chart.Points(kSeries3).empty());
    }
}

TEST(PlotResults, TheoreticalCurveSpreadsItsPointsOverAWideRange) {
    AnalysisState state = CompleteState();
    state.Mean = 100;
    state.StdDev = 5000;
    state.Variance = 25e6;
    RecordingChart chart;
    PlotResults(state, chart);
    const std::vector<ChartPoint>& curve = chart.Points(kSeries3);
    // The range is 100 plus and minus 15000. Steps of 0.01 would need about three million points,
    // so the count stops at the limit and the step widens to 3.
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(kMaxTheoreticalCurvePoints));
    EXPECT_EQ(curve.front().x, -14900);
    EXPECT_EQ(curve.back().x, 15100);
    for (std::size_t k = 1; k < curve.size(); ++k) {
        // An assertion that stops at the first bad step keeps one mistake from printing thousands
        // of failures.
        ASSERT_NEAR(curve[k].x - curve[k - 1].x, 3, 1e-9);
    }
    // Point 5000 lies at -14900 + 5000 * 3 = 100, the mean, where the exponent is zero and the
    // density is at its peak.
    EXPECT_NEAR(curve[5000].y, 1 / (std::sqrt(2 * std::numbers::pi) * 5000), 1e-12);

    // Just below the limit the curve keeps its 0.01 mm step.
    state.StdDev = 16.66;
    state.Variance = 277.56;
    RecordingChart narrower;
    PlotResults(state, narrower);
    const std::vector<ChartPoint>& fine = narrower.Points(kSeries3);
    EXPECT_GT(fine.size(), 9990u);
    EXPECT_LE(fine.size(), static_cast<std::size_t>(kMaxTheoreticalCurvePoints));
    for (std::size_t k = 1; k < fine.size(); ++k) {
        ASSERT_NEAR(fine[k].x - fine[k - 1].x, 0.01, 1e-9);
    }
}

}  // namespace
}  // namespace kurvo
