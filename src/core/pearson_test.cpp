// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pearson_test.h"

#include <limits>

#include "core/chi_square_probability.h"
#include "core/chi_square_table.h"
#include "core/decimal_separator.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

// The fixed total, the mean and the standard deviation each cost one degree of freedom: 8
// intervals leave 5.
constexpr int kEstimatedParameters = 3;

}  // namespace

// Runs after FitNormalLaw, whose theoretical frequencies it compares by index with the observed
// ones and the record's intervals.
void TestAgreement(const AnalysisState& state, ResultOutput& output) {
    output.Enter(CalculationStage::Test);
    const char separator = DecimalSeparator();
    // An interval the normal law gives no chance at all, yet observed, rejects the law outright.
    bool impossible = false;
    double sum = 0;
    for (std::size_t j = 0; j < state.TheoreticalFrequencies.size(); ++j) {
        const Extended expected = state.TheoreticalFrequencies[j];
        const Extended observed = state.Frequencies[j];
        if (expected == 0) {
            // Such an interval adds no term, since its division would be by zero; with nothing
            // observed it has no effect on the verdict.
            impossible = impossible || observed > 0;
            continue;
        }
        const Extended difference = observed - expected;
        // Observed 8 against expected 10 contributes 4/10 = 0.4.
        const Extended term = Divide(difference * difference, expected);
        output.Record().intervals[j].term = StoreDouble(term);
        sum = StoreDouble(sum + term);
    }
    // Rounding makes the Equal case reachable: against a critical value of 11.07, a sum of 11.074
    // becomes 11.07 and counts as equal, which leaves the verdict Accepted.
    const double chiSquare = RoundToHundredths(sum);

    const int degrees = state.IntervalCount - kEstimatedParameters;
    output.Show(ResultField::Edit16, degrees, FormatGeneral(degrees, separator));
    const double critical = ChiSquareCriticalValue(degrees);

    Relation relation = Relation::Below;
    Verdict verdict = Verdict::Accepted;
    if (impossible || critical < chiSquare) {
        relation = Relation::Above;
        verdict = Verdict::Rejected;
    } else if (critical == chiSquare) {
        relation = Relation::Equal;
    }
    if (impossible) {
        // The text is given directly because FormatFixed would write infinity as zero.
        output.Show(ResultField::Edit14, std::numeric_limits<double>::infinity(), "∞");
    } else {
        output.Show(ResultField::Edit14, chiSquare, FormatFixed(chiSquare, 4, 2, separator));
    }
    output.Show(ResultField::Edit15, critical, FormatFixed(critical, 4, 2, separator));
    output.ShowVerdict(relation, verdict);
    // From the sum before its rounding to hundredths, which only the comparison needs.
    output.Record().pValue =
        ChiSquareUpperTail(impossible ? std::numeric_limits<Extended>::infinity() : sum, degrees);
}

}  // namespace kurvo
