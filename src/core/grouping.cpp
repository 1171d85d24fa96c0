// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grouping.h"

#include "core/decimal_separator.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

// Counts the sample into the intervals already laid out, then computes the mean and spread from
// counts and midpoints rather than from the raw values. It must run after the layout, because it
// indexes the midpoints and the record's intervals by the same j. Results go to the shared state
// and to the output.
constexpr std::size_t kSmallSampleLimit = 25;

// The interval a value counts in. A value that the whole-number start left just outside the
// covered length counts in the nearest end interval, so the frequencies always add up to n.
std::size_t IntervalOf(double value, const IntervalLayout& layout) {
    const std::size_t last = layout.lower.size() - 1;
    if (value < layout.lower.front()) {
        return 0;
    }
    for (std::size_t j = 0; j < last; ++j) {
        // The bounds are half-open, so with bounds 10, 12 and 14 the value 12 counts in the second
        // interval.
        if (layout.lower[j] <= value && value < layout.upper[j]) {
            return j;
        }
    }
    return last;
}

}  // namespace

void GroupSample(AnalysisState& state, const IntervalLayout& layout, ResultOutput& output) {
    output.Enter(CalculationStage::Grouping);
    const std::size_t count = static_cast<std::size_t>(state.IntervalCount);
    const std::size_t n = state.SampleValues.size();
    state.Frequencies.assign(count, 0);
    for (double value : state.SampleValues) {
        ++state.Frequencies[IntervalOf(value, layout)];
    }
    for (std::size_t j = 0; j < count; ++j) {
        // Appended rather than assigned, so the vector must be empty on entry for index j to match
        // its interval.
        state.EmpiricalProbabilities.push_back(
            StoreDouble(Divide(state.Frequencies[j], static_cast<Extended>(n))));
    }
    std::vector<IntervalRecord>& intervals = output.Record().intervals;
    for (std::size_t j = 0; j < count; ++j) {
        intervals[j].frequency = state.Frequencies[j];
        intervals[j].empiricalProbability = state.EmpiricalProbabilities[j];
    }

    double weighted = 0;
    for (std::size_t j = 0; j < count; ++j) {
        weighted = StoreDouble(weighted +
                               static_cast<Extended>(state.Frequencies[j]) * state.Midpoints[j]);
    }
    state.Mean = StoreDouble(Divide(weighted, static_cast<Extended>(n)));

    double squares = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const Extended deviation = static_cast<Extended>(state.Midpoints[j]) - state.Mean;
        squares =
            StoreDouble(squares + CheckedResult(deviation * deviation) * state.Frequencies[j]);
    }
    // A sample of 24 divides by 23, one of 25 by 25. A single value makes the divisor 0, and
    // Divide throws.
    const Extended divisor =
        n < kSmallSampleLimit ? static_cast<Extended>(n) - 1 : static_cast<Extended>(n);
    const double deviation = StoreDouble(SquareRoot(Divide(squares, divisor)));
    // The variance and the scattering start from the rounded S, so they agree with the S on show:
    // 2.346 becomes 2.35 and gives 5.52, where the unrounded value would give 5.50.
    state.StdDev = RoundToHundredths(deviation);
    state.Variance = RoundToHundredths(static_cast<Extended>(state.StdDev) * state.StdDev);
    const double scattering = RoundToHundredths(6 * static_cast<Extended>(state.StdDev));

    const char separator = DecimalSeparator();
    output.Show(ResultField::Edit10, state.Mean, FormatGeneral(state.Mean, separator));
    output.Show(ResultField::Edit11, state.StdDev, FormatGeneral(state.StdDev, separator));
    output.Show(ResultField::Edit12, state.Variance, FormatGeneral(state.Variance, separator));
    output.Show(ResultField::Edit13, scattering, FormatGeneral(scattering, separator));
}

}  // namespace kurvo
