// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard normal distribution in the extended format, for the tests beside the exercise's own.

#include "core/extended_math.h"

namespace kurvo {

// P(Z > z); keeps its relative accuracy far into the upper tail.
Extended NormalUpperTail(Extended z);

// The z with P(Z <= z) = probability, for 0 < probability < 1.
Extended NormalQuantile(Extended probability);

}  // namespace kurvo
