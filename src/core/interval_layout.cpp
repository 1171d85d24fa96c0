// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/interval_layout.h"

#include "core/decimal_separator.h"
#include "core/number_rules.h"

namespace kurvo {

// Divides the sample's range into equal intervals with a whole-number width and start, showing
// each figure once it is known. The count comes from the sample size, the width from range and
// count, and the start centres the cover over the sample before rounding. Bounds go to the
// returned layout, midpoints to the state and both to the record, all in the same order. The
// sample must not be empty, because the extremes start from its first value.
IntervalLayout LayOutIntervals(AnalysisState& state, ResultOutput& output) {
    output.Enter(CalculationStage::Layout);
    const std::vector<double>& values = state.SampleValues;
    const char separator = DecimalSeparator();
    const auto show = [&](ResultField field, double value) {
        output.Show(field, value, FormatGeneral(value, separator));
    };

    double minimum = values.front();
    double maximum = values.front();
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] > maximum) {
            maximum = values[i];
        }
        if (values[i] < minimum) {
            minimum = values[i];
        }
    }
    show(ResultField::Edit1, minimum);
    show(ResultField::Edit2, maximum);

    const double range = StoreDouble(static_cast<Extended>(maximum) - minimum);
    show(ResultField::Edit3, range);

    const auto n = static_cast<Extended>(values.size());
    // For n = 50, ln n is about 3.912, so the estimate is 6.645, and truncating and adding one
    // gives 7 intervals.
    const double estimatedCount = StoreDouble(1.443L * NaturalLog(n) + 1);
    output.Show(ResultField::Edit4, estimatedCount, FormatFixed(estimatedCount, 4, 2, separator));

    const auto count = static_cast<std::int32_t>(TruncateToWhole(estimatedCount) + 1);
    show(ResultField::Edit5, count);

    const double estimatedWidth = StoreDouble(Divide(range, count));
    output.Show(ResultField::Edit6, estimatedWidth, FormatFixed(estimatedWidth, 5, 2, separator));

    IntervalLayout layout;
    // Even a whole estimate grows: 2.71 becomes 3 and 3 becomes 4. The cover therefore exceeds the
    // range, and a sample of identical values still gets width 1.
    layout.width = StoreDouble(static_cast<Extended>(TruncateToWhole(estimatedWidth)) + 1);
    show(ResultField::Edit7, layout.width);

    const double covered = StoreDouble(static_cast<Extended>(count) * layout.width);
    // With minimum 10.3, range 19 and 7 intervals of width 3, the cover is 21, so the start is
    // 10.3 - 1 = 9.3, rounded to 9.
    const double centredStart = StoreDouble(minimum - (covered - static_cast<Extended>(range)) / 2);
    state.IntervalCount = count;
    state.CorrectedMin = StoreDouble(static_cast<Extended>(RoundHalfEven(centredStart)));
    show(ResultField::Edit8, state.CorrectedMin);
    state.CorrectedMax = StoreDouble(static_cast<Extended>(state.CorrectedMin) + covered);
    show(ResultField::Edit9, state.CorrectedMax);

    std::vector<IntervalRecord> intervals;
    for (std::int32_t j = 0; j < count; ++j) {
        const double a = StoreDouble(static_cast<Extended>(j) * layout.width + state.CorrectedMin);
        const double b = StoreDouble(static_cast<Extended>(a) + layout.width);
        layout.lower.push_back(a);
        layout.upper.push_back(b);
        state.Midpoints.push_back(StoreDouble((static_cast<Extended>(b) + a) / 2));
        intervals.push_back({.lower = a, .upper = b, .midpoint = state.Midpoints.back()});
    }
    output.Record().intervals = std::move(intervals);
    return layout;
}

}  // namespace kurvo
