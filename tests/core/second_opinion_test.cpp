// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The raw-value figures against R 4.2.2: mean, sd, qt, t.test()$conf.int, and the adjusted
// skewness and excess kurtosis with their standard errors written out in R.

#include "core/second_opinion.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/student_quantile.h"

namespace kurvo {
namespace {

// Checks StudentQuantile on its own and then FormSecondOpinion, whose result holds moments, shape,
// a 95 % interval for the mean, outlier rows, quantile plot points and a Shapiro–Wilk result.
// Samples are written out in the tests or built by Bell20 and Counting. Skewness, kurtosis and the
// Shapiro–Wilk result are optional and stay empty for a sample without spread, while the mean and
// its interval are still given.
TEST(StudentQuantileTest, AgreesWithTheReference) {
    const std::pair<int, double> twoSided95[] = {
        {1, 12.706204736174694},   {2, 4.3026527297494619},  {3, 3.1824463052837078},
        {4, 2.7764451051977934},   {5, 2.5705818356363137},  {19, 2.0930240544083092},
        {24, 2.0638985616280254},  {29, 2.0452296421327034}, {34, 2.0322445093177182},
        {39, 2.0226909200367604},  {44, 2.0153675744437636}, {49, 2.0095752371292397},
        {100, 1.9839715185235516},
    };
    for (const auto& [nu, t] : twoSided95) {
        // A two-sided 95 % leaves 2.5 % in each tail, hence the quantile at 0.975.
        EXPECT_NEAR(static_cast<double>(StudentQuantile(0.975L, nu)) / t, 1, 1e-12) << nu;
    }
    EXPECT_NEAR(static_cast<double>(StudentQuantile(0.995L, 7)), 3.4994832973504932, 1e-12);
    EXPECT_NEAR(static_cast<double>(StudentQuantile(0.6L, 3)), 0.27667066233268983, 1e-12);
    EXPECT_NEAR(static_cast<double>(StudentQuantile(0.999999L, 40)), 5.5539697518061306, 1e-11);
    // The median of a symmetric law is 0, and it is expected exactly, without a tolerance.
    EXPECT_EQ(StudentQuantile(0.5L, 10), 0);
}

// The rows below fill the fields by position, so reordering them here would silently swap figures.
// low and high bound the 95 % interval for the mean.
struct Reference {
    std::vector<double> sample;
    double mean, sd, skewness, skewnessError, kurtosis, kurtosisError, low, high;
};

// The bell-shaped generated sample of 20 (see shapiro_wilk_test.cpp) and 1, 2, …, 30.
std::vector<double> Bell20() {
    // The fixed start gives the same sample on each run. Products reach about 1.04e14, which needs
    // the 64-bit type.
    std::int64_t state = 20;
    auto next = [&state] { return state = state * 48271 % 2147483647; };
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) {
        const std::int64_t a = next(), b = next(), c = next();
        // The sum of three numbers from 0 to 999 gathers around its middle, which makes the bell
        // shape; divided by 100 it lies between 0 and 29.97.
        values.push_back(static_cast<double>(a % 1000 + b % 1000 + c % 1000) / 100);
    }
    return values;
}

std::vector<double> Counting(int n) {
    std::vector<double> values;
    for (int i = 1; i <= n; ++i) {
        values.push_back(i);
    }
    return values;
}

TEST(SecondOpinionTest, MomentsAndIntervalAgreeWithTheReference) {
    // For 1 to 30 the figures can be followed by hand: symmetry gives skewness 0, and the interval
    // is 15.5 ± 2.0452 × 8.8034 / √30, about 15.5 ± 3.287, with t for 29 degrees from the test
    // above.
    const Reference references[] = {
        {Bell20(), 15.9245, 4.5503874618137283, 0.36123235363251954, 0.51210333670775743,
         -0.66699127988203366, 0.99238361254184504, 13.794853113078604, 18.054146886921398},
        {Counting(30), 15.5, 8.8034084308295046, 0, 0.42689239595123812, -1.2000000000000002,
         0.83274561835763283, 12.212753267540268, 18.787246732459732},
    };
    for (const Reference& r : references) {
        SCOPED_TRACE(r.sample.size());
        const SecondOpinion opinion = FormSecondOpinion(r.sample);
        EXPECT_NEAR(opinion.rawMean, r.mean, 1e-12);
        EXPECT_NEAR(opinion.rawStandardDeviation, r.sd, 1e-12);
        // Stops the test if either is empty, since the lines below dereference both.
        ASSERT_TRUE(opinion.skewness && opinion.kurtosis);
        EXPECT_NEAR(opinion.skewness->value, r.skewness, 1e-12);
        EXPECT_NEAR(opinion.skewness->standardError, r.skewnessError, 1e-12);
        EXPECT_NEAR(opinion.kurtosis->value, r.kurtosis, 1e-12);
        EXPECT_NEAR(opinion.kurtosis->standardError, r.kurtosisError, 1e-12);
        EXPECT_NEAR(opinion.meanConfidence95[0], r.low, 1e-12);
        EXPECT_NEAR(opinion.meanConfidence95[1], r.high, 1e-12);
        EXPECT_TRUE(opinion.outlierRows.empty());
        EXPECT_TRUE(opinion.shapiroWilk.has_value());
    }
}

TEST(SecondOpinionTest, OutliersAreNamedByTheirRow) {
    // 24 values of 10 and 11 in turn; 30 in row 4 and −8 in row 25 lie beyond 3 s, while 14 in
    // row 9 stays within.
    std::vector<double> sample;
    for (int i = 0; i < 25; ++i) {
        sample.push_back(10 + i % 2);
    }
    sample[3] = 30;
    sample[8] = 14;
    sample[24] = -8;
    const SecondOpinion opinion = FormSecondOpinion(sample);
    // The extremes count in the mean and s too: 10.68 and about 5.55, so the limits are near −5.97
    // and 27.33. Rows count from 1, so index 3 is row 4.
    EXPECT_EQ(opinion.outlierRows, (std::vector<int>{4, 25}));
}

TEST(SecondOpinionTest, QuantilePlotPairsOrderedValuesWithSymmetricScores) {
    const SecondOpinion opinion = FormSecondOpinion({5, 1, 4, 2, 3, 9, 8, 7, 6, 10, 12, 11, 13});
    ASSERT_EQ(opinion.quantiles.size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) {
        // The input is 1 to 13 out of order, so finding i + 1 at index i shows the values were
        // sorted.
        EXPECT_EQ(opinion.quantiles[i].sample, i + 1.0);
        // The comparison is exact, and at i = 6 a score meets its own negative, which leaves just
        // 0.
        EXPECT_EQ(opinion.quantiles[i].normal, -opinion.quantiles[12 - i].normal);
    }
    EXPECT_EQ(opinion.quantiles[6].normal, 0);
    // qnorm((1 - 3/8) / (13 + 1/4)) in R.
    EXPECT_NEAR(opinion.quantiles[0].normal, -1.6729373876049742, 1e-14);
}

TEST(SecondOpinionTest, NoSpreadLeavesShapeAndNormalityOpenWithoutFailing) {
    const SecondOpinion opinion = FormSecondOpinion(std::vector<double>(20, 10.0));
    EXPECT_EQ(opinion.rawMean, 10);
    EXPECT_EQ(opinion.rawStandardDeviation, 0);
    EXPECT_FALSE(opinion.skewness.has_value());
    EXPECT_FALSE(opinion.kurtosis.has_value());
    EXPECT_FALSE(opinion.shapiroWilk.has_value());
    // With s = 0 the interval shrinks to the mean itself instead of being left out.
    EXPECT_EQ(opinion.meanConfidence95, (std::array<double, 2>{10, 10}));
    EXPECT_TRUE(opinion.outlierRows.empty());
}

}  // namespace
}  // namespace kurvo
