// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/student_quantile.h"

#include <cmath>
#include <numbers>

#include "core/normal_distribution.h"

namespace kurvo {
namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;

// P(|T| <= t), t >= 0, by the finite sums for whole degrees of freedom (Abramowitz and Stegun
// 26.7.3 and 26.7.4) in θ = atan(t / √ν).
Extended CentralProbability(Extended t, int nu) {
    const Extended theta = std::atan(t / std::sqrt(static_cast<Extended>(nu)));
    const Extended sine = std::sin(theta);
    const Extended cosine = std::cos(theta);
    const Extended cos2 = cosine * cosine;
    Extended term = 1;
    Extended sum = 1;
    if (nu % 2 == 0) {
        for (int k = 1; 2 * k <= nu - 2; ++k) {
            term *= cos2 * (2 * k - 1) / (2 * k);
            sum += term;
        }
        return sine * sum;
    }
    if (nu == 1) {
        return 2 * theta / kPi;
    }
    for (int k = 1; 2 * k <= nu - 3; ++k) {
        term *= cos2 * (2 * k) / (2 * k + 1);
        sum += term;
    }
    return 2 / kPi * (theta + sine * cosine * sum);
}

Extended Density(Extended t, int nu) {
    const auto v = static_cast<Extended>(nu);
    const Extended logScale = std::lgamma((v + 1) / 2) - std::lgamma(v / 2) - std::log(v * kPi) / 2;
    return std::exp(logScale - (v + 1) / 2 * std::log1p(t * t / v));
}

}  // namespace

Extended StudentQuantile(Extended probability, int degreesOfFreedom) {
    const Extended target = 2 * probability - 1;
    // The normal quantile lies below the t quantile and P(|T| <= t) is concave for t > 0, so
    // Newton's steps rise to the root without passing it.
    Extended t = NormalQuantile(probability);
    for (int step = 0; step < 200 && t > 0; ++step) {
        const Extended change =
            (target - CentralProbability(t, degreesOfFreedom)) / (2 * Density(t, degreesOfFreedom));
        t += change;
        if (std::fabs(change) <= 1e-18L * t) {
            break;
        }
    }
    return t;
}

}  // namespace kurvo
