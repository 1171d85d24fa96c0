// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the ordered values of a normal sample are expected to lie.

#include <cstddef>
#include <vector>

#include "core/extended_math.h"

namespace kurvo {

// Blom's scores Φ⁻¹((i − 3/8) / (n + 1/4)), i = 1 … n, ascending and exactly antisymmetric:
// the weights of the Shapiro–Wilk test and the x of the normal Q–Q plot.
std::vector<Extended> NormalScores(std::size_t n);

}  // namespace kurvo
