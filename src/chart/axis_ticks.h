// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ticks of an axis and their label texts, built from whole multiples of a round step so
// that no label carries a rounding error (a "-0,0" beside the zero line, for one).

#include <string>
#include <vector>

#include "chart/axis_range.h"

namespace kurvo {

struct AxisTick {
    double value = 0;
    std::string text;  // UTF-8, with the given decimal separator
};

// Ticks at whole multiples of a round step (1, 2 or 5 times a power of ten, about ten to the
// range) inside `range`, in increasing order; none for a range without a finite, positive span.
std::vector<AxisTick> RoundTicks(AxisRange range, char decimalSeparator);

}  // namespace kurvo
