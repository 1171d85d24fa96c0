// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The second opinion as the labelled lines every view shows: the window, the report, the
// clipboard and the command line.

#include <string>
#include <vector>

#include "core/second_opinion.h"

namespace kurvo {

struct OpinionLine {
    std::string label;
    std::string value;
};

// groupedMean and groupedDeviation: X̄ and S of the exercise, shown beside the raw figures.
std::vector<OpinionLine> SecondOpinionLines(const SecondOpinion& opinion, double groupedMean,
                                            double groupedDeviation, char separator);

// A probability at 4 significant digits, trailing zeros kept: "0,04995", "0,08380", "7,540E-17".
std::string ProbabilityText(double p, char separator);
// Shapiro–Wilk's W at 4 decimals.
std::string StatisticText(double w, char separator);

}  // namespace kurvo
