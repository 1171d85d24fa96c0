// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/number_rules.h"

namespace kurvo {
namespace {

constexpr double kTicksPerRange = 10;
constexpr int kMostTicks = 100;
// Values below this size with decimals up to this count are written digit by digit; beyond
// them the general number format takes over.
constexpr double kLargestExactValue = 1e15;
constexpr int kMostExactDecimals = 15;

struct Step {
    int mantissa = 1;  // 1, 2 or 5
    int exponent = 0;  // the step is mantissa * 10^exponent
    double Value() const { return mantissa * std::pow(10.0, exponent); }
};

std::optional<Step> RoundStep(AxisRange range) {
    const double raw = (range.maximum - range.minimum) / kTicksPerRange;
    if (!(raw > 0) || !std::isfinite(raw)) {
        return std::nullopt;
    }
    Step step;
    step.exponent = static_cast<int>(std::floor(std::log10(raw)));
    const double fraction = raw / std::pow(10.0, step.exponent);
    if (fraction <= 1) {
        step.mantissa = 1;
    } else if (fraction <= 2) {
        step.mantissa = 2;
    } else if (fraction <= 5) {
        step.mantissa = 5;
    } else {
        step.mantissa = 1;
        ++step.exponent;
    }
    return step;
}

// n * 10^exponent written out exactly: whole digits, then `-exponent` decimals.
std::string ScaledWholeText(std::int64_t n, int exponent, char separator) {
    std::string digits = std::to_string(std::llabs(n));
    if (exponent >= 0) {
        if (n != 0) {
            digits.append(static_cast<std::size_t>(exponent), '0');
        }
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (digits.size() <= decimals) {
            digits.insert(0, decimals + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - decimals, 1, separator);
    }
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::vector<AxisTick> RoundTicks(AxisRange range, char decimalSeparator) {
    std::vector<AxisTick> ticks;
    const std::optional<Step> step = RoundStep(range);
    if (!step) {
        return ticks;
    }
    const double interval = step->Value();
    // A bound that lies on a multiple up to rounding keeps its tick.
    const double slack = 1e-9;
    const double first = std::ceil(range.minimum / interval - slack);
    const double last = std::floor(range.maximum / interval + slack);
    const bool exact =
        std::max(std::fabs(first), std::fabs(last)) * interval < kLargestExactValue &&
        -step->exponent <= kMostExactDecimals;
    for (int i = 0; i < kMostTicks && first + i <= last; ++i) {
        const double k = first + i;
        AxisTick tick;
        tick.value = k * interval;
        // Multiples too large for a double's digits fall together; one tick is enough.
        if (!ticks.empty() && tick.value <= ticks.back().value) {
            continue;
        }
        if (exact) {
            const auto multiple = static_cast<std::int64_t>(k) * step->mantissa;
            tick.text = ScaledWholeText(multiple, step->exponent, decimalSeparator);
        } else {
            tick.text = FormatGeneral(tick.value, decimalSeparator);
        }
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace kurvo
