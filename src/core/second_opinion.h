// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A second look at the sample, from its raw values rather than the exercise's intervals.

#include <array>
#include <optional>
#include <vector>

#include "core/shapiro_wilk.h"

namespace kurvo {

struct ShapeEstimate {
    double value = 0;
    double standardError = 0;
};

struct QuantilePoint {
    double normal = 0;  // the expected standard normal score
    double sample = 0;  // the ordered sample value
};

struct SecondOpinion {
    double rawMean = 0;
    double rawStandardDeviation = 0;  // divisor n − 1
    // Adjusted (G1, G2) as spreadsheets and statistics packages give them; none without spread.
    std::optional<ShapeEstimate> skewness;
    std::optional<ShapeEstimate> kurtosis;     // excess over the normal law's 3
    std::array<double, 2> meanConfidence95{};  // Student's t with n − 1 degrees of freedom
    std::vector<int> outlierRows;              // 1-based rows farther than 3 s from the mean
    std::optional<ShapiroWilkResult> shapiroWilk;
    std::vector<QuantilePoint> quantiles;  // the normal Q–Q plot, ascending
};

// For a sample of at least four values.
SecondOpinion FormSecondOpinion(const std::vector<double>& sample);

}  // namespace kurvo
