// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/normal_scores.h"

#include "core/normal_distribution.h"

namespace kurvo {

std::vector<Extended> NormalScores(std::size_t n) {
    std::vector<Extended> scores(n);
    const Extended spread = static_cast<Extended>(n) + 0.25L;
    // Solving only the lower half and mirroring it makes the scores exactly antisymmetric; for odd
    // n the middle one keeps its initial 0. For n = 3 the first probability is 0.625/3.25 ≈
    // 0.1923.
    for (std::size_t i = 0; i < n / 2; ++i) {
        const Extended score = NormalQuantile((static_cast<Extended>(i) + 1 - 0.375L) / spread);
        scores[i] = score;
        scores[n - 1 - i] = -score;
    }
    return scores;
}

}  // namespace kurvo
