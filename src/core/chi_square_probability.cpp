// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/chi_square_probability.h"

#include <cmath>

namespace kurvo {
namespace {

constexpr Extended kNegligible = 1e-300L;
constexpr Extended kRelativeTolerance = 1e-20L;
constexpr int kMaximumTerms = 1000;

// ln(y^a e^-y / Gamma(a)), the factor both expansions share.
Extended LogPrefactor(Extended a, Extended y) {
    return a * std::log(y) - y - std::lgamma(a);
}

// The lower part P(a, y) by its power series; converges fast for y < a + 1.
Extended LowerBySeries(Extended a, Extended y) {
    Extended term = 1 / a;
    Extended sum = term;
    for (int n = 1; n < kMaximumTerms; ++n) {
        term *= y / (a + n);
        sum += term;
        if (term < sum * kRelativeTolerance) {
            break;
        }
    }
    return sum * std::exp(LogPrefactor(a, y));
}

// The upper part Q(a, y) by its continued fraction, evaluated with the modified Lentz method;
// converges fast for y >= a + 1 and keeps its relative accuracy deep in the tail.
Extended UpperByContinuedFraction(Extended a, Extended y) {
    constexpr Extended kTiny = 1e-4000L;
    Extended b = y + 1 - a;
    Extended c = 1 / kTiny;
    Extended d = 1 / b;
    Extended fraction = d;
    for (int n = 1; n < kMaximumTerms; ++n) {
        const Extended an = -n * (n - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny) {
            d = kTiny;
        }
        c = b + an / c;
        if (std::fabs(c) < kTiny) {
            c = kTiny;
        }
        d = 1 / d;
        const Extended delta = d * c;
        fraction *= delta;
        if (std::fabs(delta - 1) < kRelativeTolerance) {
            break;
        }
    }
    return std::exp(LogPrefactor(a, y)) * fraction;
}

}  // namespace

std::optional<double> ChiSquareUpperTail(Extended x, int degreesOfFreedom) {
    if (degreesOfFreedom < 1) {
        return std::nullopt;
    }
    if (x <= 0) {
        return 1.0;
    }
    if (std::isinf(x)) {
        return 0.0;
    }
    const Extended a = static_cast<Extended>(degreesOfFreedom) / 2;
    const Extended y = x / 2;
    const Extended upper = y < a + 1 ? 1 - LowerBySeries(a, y) : UpperByContinuedFraction(a, y);
    return upper < kNegligible ? 0.0 : static_cast<double>(upper);
}

}  // namespace kurvo
