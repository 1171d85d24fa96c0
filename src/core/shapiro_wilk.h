// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Shapiro–Wilk test of normality, by Royston's 1995 approximation (AS R94).

#include <optional>
#include <vector>

namespace kurvo {

struct ShapiroWilkResult {
    double w = 0;
    double p = 0;  // P(W <= w) for a normal sample of this size
};

// For 12 to 5000 values, tied values counted as they come. None when every value is the same
// (there is no spread to compare) or the count is outside that range.
std::optional<ShapiroWilkResult> ShapiroWilk(std::vector<double> values);

}  // namespace kurvo
