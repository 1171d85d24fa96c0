// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/second_opinion.h"

#include <algorithm>
#include <cmath>

#include "core/extended_math.h"
#include "core/normal_scores.h"
#include "core/student_quantile.h"

namespace kurvo {
namespace {

// Counted in sample standard deviations, not in units of the measurement.
constexpr Extended kOutlierDistance = 3;
constexpr Extended kConfidence = 0.95L;

struct CentralMoments {
    Extended second = 0;
    Extended third = 0;
    Extended fourth = 0;
};

// Sums powers of the deviations and divides each by n, not n - 1. FormSecondOpinion rescales the
// second moment for s, and EstimateShape applies its own small-sample corrections.
CentralMoments MomentsAbout(Extended mean, const std::vector<double>& sample) {
    CentralMoments sums;
    for (double x : sample) {
        const Extended d = x - mean;
        sums.second += d * d;
        sums.third += d * d * d;
        sums.fourth += d * d * d * d;
    }
    const auto n = static_cast<Extended>(sample.size());
    return {sums.second / n, sums.third / n, sums.fourth / n};
}

// Needs n of at least 4, since n - 3 and n - 2 are divisors. The standard errors depend on n
// alone: for n = 20 they are about 0.512 for skewness and 0.992 for kurtosis.
void EstimateShape(const CentralMoments& m, Extended n, SecondOpinion& opinion) {
    // Both shape figures divide by powers of the second moment, so without spread they are left
    // unset.
    if (m.second == 0) {
        return;
    }
    const Extended g1 = m.third / std::pow(m.second, 1.5L);
    const Extended g2 = m.fourth / (m.second * m.second) - 3;
    const Extended skewness = std::sqrt(n * (n - 1)) / (n - 2) * g1;
    const Extended kurtosis = (n - 1) / ((n - 2) * (n - 3)) * ((n + 1) * g2 + 6);
    const Extended skewnessError = std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)));
    const Extended kurtosisError = 2 * skewnessError * std::sqrt((n * n - 1) / ((n - 3) * (n + 5)));
    opinion.skewness =
        ShapeEstimate{static_cast<double>(skewness), static_cast<double>(skewnessError)};
    opinion.kurtosis =
        ShapeEstimate{static_cast<double>(kurtosis), static_cast<double>(kurtosisError)};
}

// Takes a copy because sorting must not disturb the caller's row order. The i-th smallest value is
// then paired with the i-th expected normal score.
std::vector<QuantilePoint> QuantilePairs(std::vector<double> sorted) {
    std::sort(sorted.begin(), sorted.end());
    const std::vector<Extended> scores = NormalScores(sorted.size());
    std::vector<QuantilePoint> points(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        points[i] = {static_cast<double>(scores[i]), sorted[i]};
    }
    return points;
}

}  // namespace

// The mean must be known before the moments, and the deviation before the interval and the outlier
// test. Sums run in Extended and are narrowed to double only when stored.
SecondOpinion FormSecondOpinion(const std::vector<double>& sample) {
    SecondOpinion opinion;
    const auto n = static_cast<Extended>(sample.size());
    Extended sum = 0;
    for (double x : sample) {
        sum += x;
    }
    const Extended mean = sum / n;
    const CentralMoments moments = MomentsAbout(mean, sample);
    // Turns the divisor n into n - 1. For 2, 4, 4, 6 the second moment is 2, and s = √(2 * 4 / 3),
    // about 1.633.
    const Extended deviation = std::sqrt(moments.second * n / (n - 1));
    opinion.rawMean = static_cast<double>(mean);
    opinion.rawStandardDeviation = static_cast<double>(deviation);
    EstimateShape(moments, n, opinion);

    // A two-sided 95 % interval leaves 2.5 % in each tail, hence the quantile at (1 + 0.95) / 2 =
    // 0.975.
    const Extended halfWidth =
        StudentQuantile((1 + kConfidence) / 2, static_cast<int>(n) - 1) * deviation / std::sqrt(n);
    opinion.meanConfidence95 = {static_cast<double>(mean - halfWidth),
                                static_cast<double>(mean + halfWidth)};

    for (std::size_t row = 0; row < sample.size(); ++row) {
        // The comparison is strict, so a value exactly 3 s away is not listed. The suspect value
        // also inflates s itself: in a sample of 10 or fewer no value can lie that far out.
        if (std::fabs(sample[row] - mean) > kOutlierDistance * deviation) {
            opinion.outlierRows.push_back(static_cast<int>(row) + 1);
        }
    }
    opinion.shapiroWilk = ShapiroWilk(sample);
    opinion.quantiles = QuantilePairs(sample);
    return opinion;
}

}  // namespace kurvo
