// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/normal_fit.h"

#include <cmath>

#include "core/decimal_separator.h"
#include "core/density_table.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

template <typename T>
T LargestElement(const std::vector<T>& values) {
    // Needs at least one element, since front() of an empty vector is undefined.
    T largest = values.front();
    for (std::size_t j = 1; j < values.size(); ++j) {
        if (values[j] > largest) {
            largest = values[j];
        }
    }
    return largest;
}

// The density at a standardised distance already rounded to hundredths; 0 beyond the table.
// It is read back as the four-decimal text of the table grid, not computed from u, so the
// figures match a calculation done by hand from the printed table the students use.
double DensityAt(double u, AnalysisWindow& window, char separator) {
    // Splits u into a row of whole tenths and a column of hundredths: 1.23 gives tenths 12.3, so
    // row 12 and column 3, read from cell (4, 13) because the window's cell indices are one
    // higher.
    const double tenths = StoreDouble(10 * static_cast<Extended>(u));
    const std::int64_t row = TruncateToWhole(tenths);
    const double fraction = StoreDouble(FractionalPart(tenths));
    // Rounded, not truncated: the fraction of 12.3 is slightly off 0.3 in binary, and truncating
    // 2.999… would pick the neighbouring column.
    const std::int64_t column = RoundHalfEven(StoreDouble(10 * static_cast<Extended>(fraction)));
    if (row < 0 || row >= kDensityRows || column < 0 || column >= kDensityColumns) {
        // A zero density makes the interval's theoretical frequency zero, a case TestAgreement
        // handles apart from the sum.
        return 0;
    }
    const std::string text =
        window.DensityCellText(static_cast<int>(column) + 1, static_cast<int>(row) + 1);
    return StoreDouble(ParseNumber(text, separator));
}

}  // namespace

// Midpoints, Mean, StdDev, the frequencies and the empirical probabilities must already be in the
// state, and the record must hold no more intervals than there are midpoints.
void FitNormalLaw(AnalysisState& state, const IntervalLayout& layout, ResultOutput& output) {
    output.Enter(CalculationStage::NormalFit);
    const char separator = DecimalSeparator();
    const auto n = static_cast<Extended>(state.SampleValues.size());
    std::vector<double> probabilities;
    std::vector<double> frequencies;
    std::vector<double> distances;
    std::vector<double> densities;
    for (double midpoint : state.Midpoints) {
        const Extended distance =
            Divide(static_cast<Extended>(midpoint) - state.Mean, state.StdDev);
        // The sign is dropped because the density is symmetric about the mean, and u is rounded
        // first because the lookup works in hundredths.
        const double u = RoundToHundredths(StoreDouble(std::fabs(distance)));
        const double density = DensityAt(u, output.Window(), separator);
        // P = φ(u)·h/S, the curve's height times the interval width in units of S: φ(u) = 0.3989,
        // h = 2 and S = 4 give 0.19945.
        const double probability =
            StoreDouble(Divide(static_cast<Extended>(density) * layout.width, state.StdDev));
        probabilities.push_back(probability);
        frequencies.push_back(StoreDouble(n * probability));
        distances.push_back(u);
        densities.push_back(density);
    }
    std::vector<IntervalRecord>& intervals = output.Record().intervals;
    for (std::size_t j = 0; j < intervals.size(); ++j) {
        intervals[j].standardDistance = distances[j];
        intervals[j].density = densities[j];
        intervals[j].theoreticalProbability = probabilities[j];
        intervals[j].theoreticalFrequency = frequencies[j];
    }
    // The vectors are moved only after the record has its copies, and before the maxima below read
    // them from the state.
    state.TheoreticalProbabilities = std::move(probabilities);
    state.TheoreticalFrequencies = std::move(frequencies);

    state.MaxEmpiricalProbability = LargestElement(state.EmpiricalProbabilities);
    state.MaxTheoreticalProbability = LargestElement(state.TheoreticalProbabilities);
    state.MaxFrequency = LargestElement(state.Frequencies);
    state.MaxTheoreticalFrequency = LargestElement(state.TheoreticalFrequencies);
}

}  // namespace kurvo
