#include "chart/axis_range.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kurvo {
namespace {

constexpr double kTicksPerRange = 10;
constexpr int kMaxDecimals = 15;

}  // namespace

std::optional<AxisRange> Cover(std::optional<AxisRange> range,
                               const std::vector<ChartPoint>& points, Coordinate coordinate) {
    for (const ChartPoint& point : points) {
        const double v = coordinate == Coordinate::X ? point.x : point.y;
        if (!std::isfinite(v)) {
            continue;
        }
        if (range) {
            range->minimum = std::min(range->minimum, v);
            range->maximum = std::max(range->maximum, v);
        } else {
            range = AxisRange{v, v};
        }
    }
    return range;
}

namespace {

bool HasFiniteSpan(AxisRange range) {
    const double span = range.maximum - range.minimum;
    return span > 0 && std::isfinite(span);
}

}  // namespace

AxisRange Drawable(AxisRange range) {
    if (range.maximum < range.minimum) {
        std::swap(range.minimum, range.maximum);
    }
    if (HasFiniteSpan(range)) {
        return range;
    }
    const double v = range.minimum;
    const double pad = std::max(std::fabs(v) * 0.1, 1.0);
    const AxisRange widened{v - pad, v + pad};
    // Values near the ends of the double range leave nothing to widen into.
    return HasFiniteSpan(widened) ? widened : AxisRange{0, 1};
}

std::optional<AxisTicks> RoundTicks(AxisRange range) {
    const double raw = (range.maximum - range.minimum) / kTicksPerRange;
    if (!(raw > 0) || !std::isfinite(raw)) {
        return std::nullopt;
    }
    const double exponent = std::floor(std::log10(raw));
    const double magnitude = std::pow(10.0, exponent);
    const double fraction = raw / magnitude;
    const double factor = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    AxisTicks ticks;
    ticks.interval = factor * magnitude;
    ticks.decimals =
        std::clamp(static_cast<int>(-std::floor(std::log10(ticks.interval))), 0, kMaxDecimals);
    return ticks;
}

}  // namespace kurvo
