// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/plot_results.h"

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <vector>

#include "chart/chart_texts.h"
#include "core/extended_math.h"
#include "core/floating_point_error.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

// Plots the analysis results through ChartOperations in the coordinates that state.CoordinateMode
// selects, probability or frequency. PlotResults fixes the bottom axis first, then adds the scale
// point, the interval points and, in probability coordinates only, the normal density.
// RadioGroup1Click changes the mode, retitles the chart and plots anew. The bottom axis and the
// density curve take their ends from the same two bounds, three standard deviations either side of
// the mean.
bool InProbabilityCoordinates(const AnalysisState& state) {
    return state.CoordinateMode == kProbabilityCoordinates;
}

Extended LowerBound(const AnalysisState& state) {
    return static_cast<Extended>(state.Mean) - 3 * static_cast<Extended>(state.StdDev);
}

Extended UpperBound(const AnalysisState& state) {
    return static_cast<Extended>(state.Mean) + 3 * static_cast<Extended>(state.StdDev);
}

void FixBottomAxis(const AnalysisState& state, ChartOperations& chart) {
    chart.SetBottomAxisAutomatic(false, false);
    chart.SetBottomAxisRange(static_cast<double>(LowerBound(state)),
                             static_cast<double>(UpperBound(state)));
}

// Lifts the top of the automatic left axis 5 percent above the highest interval value.
void AddScalePoint(const AnalysisState& state, ChartOperations& chart) {
    // Without a midpoint there is no x to place the point at.
    if (state.Midpoints.empty()) {
        return;
    }
    const Extended highest =
        InProbabilityCoordinates(state)
            ? std::max<Extended>(state.MaxEmpiricalProbability, state.MaxTheoreticalProbability)
            : std::max<Extended>(state.MaxFrequency, state.MaxTheoreticalFrequency);
    try {
        // Series5 is not drawn, but its points count in the axis ranges: a highest value of 0.4
        // gives a point at 0.42. Its x does not move the bottom axis, which PlotResults has
        // already fixed.
        chart.AddXY(kSeries5, state.Midpoints[0], StoreDouble(1.05L * highest));
    } catch (const FloatingPointError&) {
        // A scale point that does not fit a double is left out.
    }
}

void AddIntervalPoints(const AnalysisState& state, ChartOperations& chart) {
    const bool probability = InProbabilityCoordinates(state);
    std::vector<ChartPoint> experimental;
    std::vector<ChartPoint> theoretical;
    // The std::max turns a negative count into no intervals; cast directly, it would become a huge
    // index limit.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(state.IntervalCount, 0)); ++i) {
        const std::size_t firstLength =
            probability ? state.EmpiricalProbabilities.size() : state.Frequencies.size();
        if (i >= state.Midpoints.size() || i >= firstLength) {
            break;
        }
        const double x = state.Midpoints[i];
        experimental.push_back(
            {x, probability ? state.EmpiricalProbabilities[i] : state.Frequencies[i]});
        const std::vector<double>& second =
            probability ? state.TheoreticalProbabilities : state.TheoreticalFrequencies;
        // The experimental point is already in, so a short theoretical list leaves one
        // experimental point more: with five intervals but only three theoretical values, four
        // experimental points are plotted and three theoretical.
        if (i >= second.size()) {
            break;
        }
        theoretical.push_back({x, second[i]});
    }
    chart.AddXYs(kSeries1, experimental);
    chart.AddXYs(kSeries2, theoretical);
    // Recomputing once after the last interval gives the same points as after each one.
    if (!theoretical.empty()) {
        // Series2 must hold its points by now, as CheckDataSource smooths what the source
        // currently has.
        chart.SetSeries4DataSource();
        chart.SetActive(kSeries4, true);
        chart.CheckDataSource();
    }
}

// The normal density from a/100 to b/100, one point per 0.01 mm while that keeps the curve
// within kMaxTheoreticalCurvePoints; beyond that the points are spread evenly over the range.
void AddTheoreticalCurve(const AnalysisState& state, ChartOperations& chart) {
    std::vector<ChartPoint> curve;
    try {
        const std::int64_t a = RoundHalfEven(LowerBound(state) * 100);
        const std::int64_t b = RoundHalfEven(UpperBound(state) * 100);
        if (b >= a) {
            // Subtracted as Extended, because the difference of two large 64-bit integers could
            // overflow. A mean of 10 and a deviation of 0.1 give a = 970, b = 1030 and, if the
            // limit allows, 60 steps, so 61 points from 9.70 to 10.30.
            const Extended span = static_cast<Extended>(b) - static_cast<Extended>(a);
            const std::int64_t steps = span < kMaxTheoreticalCurvePoints
                                           ? static_cast<std::int64_t>(span)
                                           : kMaxTheoreticalCurvePoints - 1;
            const Extended twoVariance = 2 * static_cast<Extended>(state.Variance);
            const Extended scale =
                SquareRoot(2 * std::numbers::pi_v<Extended>) * static_cast<Extended>(state.StdDev);
            curve.reserve(static_cast<std::size_t>(steps) + 1);
            for (std::int64_t k = 0; k <= steps; ++k) {
                // The last point is b itself, free of the rounding of the division, and with b
                // equal to a it is the only one.
                const Extended p = k == steps ? b : a + (steps == span ? k : span * k / steps);
                const double x = StoreDouble(p / 100);
                const Extended d = x - static_cast<Extended>(state.Mean);
                const Extended density = Divide(Exponential(Divide(-(d * d), twoVariance)), scale);
                curve.push_back({x, StoreDouble(density)});
            }
        }
    } catch (const FloatingPointError&) {
        // The curve ends at the first point the held results cannot give.
    }
    chart.AddXYs(kSeries3, curve);
}

}  // namespace

void ClearAllSeries(ChartOperations& chart) {
    for (int series = 0; series < kSeriesCount; ++series) {
        chart.Clear(series);
    }
}

// Clears nothing itself, so a caller that replots must empty the series first, as RadioGroup1Click
// does.
void PlotResults(const AnalysisState& state, ChartOperations& chart) {
    FixBottomAxis(state, chart);
    AddScalePoint(state, chart);
    AddIntervalPoints(state, chart);
    if (InProbabilityCoordinates(state)) {
        AddTheoreticalCurve(state, chart);
    }
}

void RadioGroup1Click(AnalysisState& state, ChartOperations& chart, CoordinateModes selectedMode) {
    ClearAllSeries(chart);
    // Stored before the texts and the plot, which both take the coordinates from state.
    state.CoordinateMode = selectedMode;
    const bool probability = InProbabilityCoordinates(state);
    chart.SetLeftAxisTitle(
        Translated(probability ? kProbabilityLeftAxisTitle : kFrequencyLeftAxisTitle));
    chart.SetTitle(kSeries1,
                   Translated(probability ? kProbabilitySeries1Title : kFrequencySeries1Title));
    chart.SetTitle(kSeries4,
                   Translated(probability ? kProbabilitySeries4Title : kFrequencySeries4Title));
    chart.SetShowInLegend(kSeries3, probability);
    if (probability) {
        chart.SetTitle(kSeries3, Translated(kSeries3Title));
    }
    PlotResults(state, chart);
}

}  // namespace kurvo
