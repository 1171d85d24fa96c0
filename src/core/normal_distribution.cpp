// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/normal_distribution.h"

#include <cmath>

namespace kurvo {
namespace {

constexpr Extended kSqrtHalf = 0.707106781186547524400844362104849039L;
constexpr Extended kInverseSqrtTwoPi = 0.398942280401432677939946059934381868L;

Extended Density(Extended z) {
    return kInverseSqrtTwoPi * std::exp(-z * z / 2);
}

// Within 5e-4 of the quantile (Abramowitz and Stegun 26.2.23): a start for Halley's steps.
Extended RoughLowerQuantile(Extended probability) {
    const Extended t = std::sqrt(-2 * std::log(probability));
    return -(t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                     (1 + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t));
}

}  // namespace

Extended NormalUpperTail(Extended z) {
    return std::erfc(z * kSqrtHalf) / 2;
}

Extended NormalQuantile(Extended probability) {
    // Solved in the lower half, where the tail probability keeps every digit.
    if (probability > 0.5L) {
        return -NormalQuantile(1 - probability);
    }
    if (probability == 0.5L) {
        return 0;
    }
    Extended z = RoughLowerQuantile(probability);
    for (int step = 0; step < 8; ++step) {
        const Extended excess = NormalUpperTail(-z) - probability;
        const Extended ratio = excess / Density(z);
        const Extended change = ratio / (1 + z * ratio / 2);
        z -= change;
        if (std::fabs(change) <= 1e-18L * std::fabs(z)) {
            break;
        }
    }
    return z;
}

}  // namespace kurvo
