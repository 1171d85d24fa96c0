// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/shapiro_wilk.h"

#include <algorithm>
#include <cmath>

#include "core/extended_math.h"
#include "core/normal_distribution.h"
#include "core/normal_scores.h"

namespace kurvo {
namespace {

// The lower limit matches the polynomials in ln n below, which hold from 12 values on.
constexpr std::size_t kFewestValues = 12;
constexpr std::size_t kMostValues = 5000;

// c0 + c1 x + c2 x² + …
template <std::size_t N>
Extended Polynomial(const Extended (&c)[N], Extended x) {
    Extended sum = 0;
    for (std::size_t i = N; i-- > 0;) {
        sum = sum * x + c[i];
    }
    return sum;
}

// Royston's polynomials in u = 1/√n that correct the two outermost weights.
constexpr Extended kLastWeight[] = {0, 0.221157L, -0.147981L, -2.071190L, 4.434685L, -2.706056L};
// Both corrections have a zero constant term, so they fade as n grows and u approaches 0.
constexpr Extended kNextToLastWeight[] = {0,          0.042981L, -0.293762L,
                                          -1.752461L, 5.682633L, -3.582633L};
// The mean and the log of the standard deviation of ln(1 − W) as polynomials in ln n, n >= 12.
constexpr Extended kLogMean[] = {-1.5861L, -0.31082L, -0.083751L, 0.0038915L};
// Gives a logarithm, so the caller must apply exp before dividing by it.
constexpr Extended kLogSpread[] = {-0.4803L, -0.082676L, 0.0030302L};

// The weights a_i, antisymmetric like the scores they come from.
std::vector<Extended> Weights(std::size_t n) {
    const std::vector<Extended> m = NormalScores(n);
    Extended squares = 0;
    for (Extended score : m) {
        squares += score * score;
    }
    const Extended u = 1 / std::sqrt(static_cast<Extended>(n));
    const Extended last = m[n - 1] / std::sqrt(squares) + Polynomial(kLastWeight, u);
    const Extended nextToLast = m[n - 2] / std::sqrt(squares) + Polynomial(kNextToLastWeight, u);
    const Extended phi = (squares - 2 * m[n - 1] * m[n - 1] - 2 * m[n - 2] * m[n - 2]) /
                         (1 - 2 * last * last - 2 * nextToLast * nextToLast);
    std::vector<Extended> a(n);
    // Leaves out two positions at each end, which are filled below with opposite signs.
    for (std::size_t i = 2; i < n - 2; ++i) {
        a[i] = m[i] / std::sqrt(phi);
    }
    a[n - 1] = last;
    a[n - 2] = nextToLast;
    a[0] = -last;
    a[1] = -nextToLast;
    return a;
}

}  // namespace

// Gives no result outside the size limits or when all values are equal. Takes a copy, so the
// sorting does not change the caller's order.
std::optional<ShapiroWilkResult> ShapiroWilk(std::vector<double> values) {
    const std::size_t n = values.size();
    if (n < kFewestValues || n > kMostValues) {
        return std::nullopt;
    }
    // The weights belong to ordered values, and sorting also lets one comparison of the ends
    // detect a sample without spread, whose sum of squares would be a zero divisor.
    std::sort(values.begin(), values.end());
    if (values.front() == values.back()) {
        return std::nullopt;
    }
    Extended sum = 0;
    for (double x : values) {
        sum += x;
    }
    const Extended mean = sum / static_cast<Extended>(n);
    const std::vector<Extended> a = Weights(n);
    Extended weighted = 0;
    Extended squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Extended deviation = values[i] - mean;
        weighted += a[i] * deviation;
        squares += deviation * deviation;
    }
    // In exact arithmetic W cannot exceed 1. Rounding could push it slightly over, and log1p(-w)
    // would then be NaN.
    const Extended w = std::min<Extended>(weighted * weighted / squares, 1);

    const Extended logN = std::log(static_cast<Extended>(n));
    // A low W gives a large z and so a small p. For n = 20 and W = 0.95, ln(1 − W) is about
    // -2.996, the mean -3.164 and the spread 0.496, so z is about 0.34 and p about 0.37.
    const Extended z =
        (std::log1p(-w) - Polynomial(kLogMean, logN)) / std::exp(Polynomial(kLogSpread, logN));
    return ShapiroWilkResult{static_cast<double>(w), static_cast<double>(NormalUpperTail(z))};
}

}  // namespace kurvo
