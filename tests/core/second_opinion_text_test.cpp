// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/second_opinion_text.h"

#include <gtest/gtest.h>

namespace kurvo {
namespace {

// Compares the second opinion's finished lines with exact expected texts. A sample goes through
// FormSecondOpinion, and SecondOpinionLines combines the outcome with two grouped figures and a
// decimal separator given by the caller. Values keeps the lines' order, so one vector comparison
// also catches a missing, added or moved line.
std::vector<std::string> Values(const std::vector<OpinionLine>& lines) {
    std::vector<std::string> values;
    for (const OpinionLine& line : lines) {
        values.push_back(line.value);
    }
    return values;
}

TEST(SecondOpinionTextTest, CountingSampleBesideItsGroupedFigures) {
    std::vector<double> sample;
    for (int i = 1; i <= 30; ++i) {
        sample.push_back(i);
    }
    // Swapping 7 for 90 raises the sum from 465 to 548, so the mean becomes 548 / 30 = 18.2667,
    // while the grouped 475 / 30 stays as passed.
    sample[6] = 90;  // row 7
    const auto lines = SecondOpinionLines(FormSecondOpinion(sample), 475.0 / 30, 8.5, ',');
    EXPECT_EQ(lines.front().label, "Середнє за значеннями x̄");
    EXPECT_EQ(Values(lines), (std::vector<std::string>{
                                 "18,2667",
                                 "15,8333333333333",
                                 "16,0773",
                                 "8,5",
                                 "3,123 ± 0,427",
                                 "13,722 ± 0,833",
                                 "12,2633 … 24,2700",
                                 "рядок 7",
                                 "W = 0,7014; p = 1,636E-6",
                             }));
}

TEST(SecondOpinionTextTest, NoSpreadIsSaidInWords) {
    // Twenty equal values leave zero spread, where words must replace figures that cannot be
    // computed.
    const auto lines =
        SecondOpinionLines(FormSecondOpinion(std::vector<double>(20, 2.5)), 2.5, 0, '.');
    EXPECT_EQ(Values(lines), (std::vector<std::string>{
                                 "2.5000",
                                 "2.5",
                                 "0.0000",
                                 "0",
                                 "немає: усі значення однакові",
                                 "немає: усі значення однакові",
                                 "2.5000 … 2.5000",
                                 "немає",
                                 "не обчислюється: усі значення однакові",
                             }));
}

}  // namespace
}  // namespace kurvo
