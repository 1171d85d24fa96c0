// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Quantiles of Student's t distribution, for confidence intervals of a mean.

#include "core/extended_math.h"

namespace kurvo {

// The t with P(T_ν <= t) = probability, for 0.5 <= probability < 1 and ν >= 1 degrees of freedom.
Extended StudentQuantile(Extended probability, int degreesOfFreedom);

}  // namespace kurvo
