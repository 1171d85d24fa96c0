// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How likely a chi-square statistic at least this large is when the hypothesis holds.

#include <optional>

#include "core/extended_math.h"

namespace kurvo {

// P(chi²_f >= x) from the regularized upper incomplete gamma function Q(f/2, x/2); none for
// f < 1. An infinite x and a probability below 1e-300 give 0: both reject beyond doubt.
std::optional<double> ChiSquareUpperTail(Extended x, int degreesOfFreedom);

}  // namespace kurvo
