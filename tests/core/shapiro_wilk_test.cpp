// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shapiro–Wilk against R 4.2.2's shapiro.test on generated samples of every size from 20 to 50.

#include "core/shapiro_wilk.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

// Checks the W and p of ShapiroWilk against stored reference figures. Generated rebuilds each
// sample from its size and shape alone, so the table holds only results, and any change to the
// seed, the generator or the value formulas invalidates every row. Further tests cover hand-made
// samples, independence from input order, and constant samples, which must give an empty optional.
enum Shape { kBell = 0, kSkewed = 1, kTied = 2 };

// The same samples in R: the minimal standard generator with seed 1000 · shape + n, and the
// value formulas below, all exact in doubles.
std::vector<double> Generated(int n, Shape shape) {
    // The state needs 64 bits: before the modulo it can reach about 2147483646 · 48271, roughly
    // 1.04E14. It must also not start at zero, which would repeat zero for ever; with shape 0 the
    // seed is n itself, so n must be positive.
    std::int64_t state = 1000 * shape + n;
    auto next = [&state] { return state = state * 48271 % 2147483647; };
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        if (shape == kBell) {
            // A sum of three draws gathers around its middle, within 0 to 29.97. For n = 20 the
            // first draws are 965420, 1504632233 and 58093956, so the first value is (420 + 233 +
            // 956) / 100 = 16.09.
            const std::int64_t a = next(), b = next(), c = next();
            values.push_back(static_cast<double>(a % 1000 + b % 1000 + c % 1000) / 100);
        } else if (shape == kSkewed) {
            // Squaring crowds the values towards zero and leaves a long right tail, up to 999² /
            // 10000 = 99.8001.
            const std::int64_t a = next() % 1000;
            values.push_back(static_cast<double>(a * a) / 10000);
        } else {
            // Each remainder is 0 to 4, so the values run from 20 to 24 in steps of 0.5: at most
            // nine distinct ones, which forces ties.
            const std::int64_t a = next(), b = next();
            values.push_back(20 + static_cast<double>(a % 5 + b % 5) / 2);
        }
    }
    return values;
}

struct Reference {
    int n;
    Shape shape;
    double w;
    double p;
};

// The bell shape covers each size from 20 to 50; the other two take every fifth size. Rows are
// tied to Generated by n and shape, so a new row needs figures computed from that very sample.
constexpr Reference kReferences[] = {
    {20, kBell, 0.96616375970132617, 0.67270487403736057},
    {21, kBell, 0.95694975228183454, 0.45694218884625848},
    {22, kBell, 0.92695857874531928, 0.10604265091841475},
    {23, kBell, 0.91030775744559811, 0.041460204469185309},
    {24, kBell, 0.97574379983125958, 0.80646370253355149},
    {25, kBell, 0.98338065902776894, 0.942881863066936},
    {26, kBell, 0.96836354507841338, 0.58136236468977398},
    {27, kBell, 0.97615839801329818, 0.76730980303098939},
    {28, kBell, 0.96520089883105098, 0.45932677649962628},
    {29, kBell, 0.98446783051322839, 0.93428260931625517},
    {30, kBell, 0.93421659004827839, 0.063610597380080874},
    {31, kBell, 0.96193748586247385, 0.32802531791794509},
    {32, kBell, 0.98853581470996876, 0.97700726119272785},
    {33, kBell, 0.96074399522079823, 0.2712700308531083},
    {34, kBell, 0.98122984094637622, 0.81067777089797355},
    {35, kBell, 0.91257303532247069, 0.008763070411093532},
    {36, kBell, 0.97314596471840975, 0.51750587659763558},
    {37, kBell, 0.97918697496459584, 0.70332376766435012},
    {38, kBell, 0.9766631636396047, 0.59946392251572811},
    {39, kBell, 0.95991151078195336, 0.17712705462920533},
    {40, kBell, 0.98009892649460673, 0.69322754511034224},
    {41, kBell, 0.98228435289825855, 0.76140186663761833},
    {42, kBell, 0.98103623866744671, 0.70154467231469109},
    {43, kBell, 0.98842576765928536, 0.93756539392322424},
    {44, kBell, 0.95931788406406115, 0.12272086755937314},
    {45, kBell, 0.97981343785097885, 0.612199699706798},
    {46, kBell, 0.98950348722003512, 0.94916999667577628},
    {47, kBell, 0.9835456426038216, 0.74151011898712083},
    {48, kBell, 0.98418967860275153, 0.75762066545552242},
    {49, kBell, 0.97978797903026971, 0.5564043969699265},
    {50, kBell, 0.96153391737450322, 0.10307711506143404},
    {20, kSkewed, 0.89442564044507922, 0.032459843871467359},
    {25, kSkewed, 0.90915854871633006, 0.029191553890849844},
    {30, kSkewed, 0.81966513853327072, 0.00015290178053406223},
    {35, kSkewed, 0.90527538503521277, 0.0054979289681776162},
    {40, kSkewed, 0.93571832855396486, 0.024856056547247905},
    {45, kSkewed, 0.92493700074094554, 0.0062393597923482346},
    {50, kSkewed, 0.8605741222625588, 3.0292562313775672e-05},
    // Six to nine distinct values among 20 to 50, as repeated measurements give.
    {20, kTied, 0.87382890824869242, 0.013727439185261734},
    {25, kTied, 0.88515498160761497, 0.0088431858150316654},
    {30, kTied, 0.91872145215312306, 0.024851956737432544},
    {35, kTied, 0.96158336916810083, 0.25496397525314185},
    {40, kTied, 0.95873075676212316, 0.15154318094897382},
    {45, kTied, 0.95094124964065974, 0.055140657074690978},
    {50, kTied, 0.95908882749227209, 0.081411858737488838},
};

TEST(ShapiroWilkTest, AgreesWithTheReference) {
    for (const Reference& r : kReferences) {
        // The shape is printed as its number, so "shape 1" in a failure means kSkewed.
        SCOPED_TRACE(testing::Message() << "n " << r.n << ", shape " << r.shape);
        const auto result = ShapiroWilk(Generated(r.n, r.shape));
        // Stops the test before an empty optional is dereferenced; the remaining rows are then not
        // tried.
        ASSERT_TRUE(result.has_value());
        EXPECT_NEAR(result->w, r.w, 1e-10);
        EXPECT_NEAR(result->p, r.p, 1e-8);
    }
}

TEST(ShapiroWilkTest, TheExercisesOwnSamplesAndOrderDoesNotMatter) {
    std::vector<double> counting;
    // Filled from 30 down to 1: W is defined on the ordered sample, so descending input must give
    // the same figures as ascending.
    for (int i = 30; i >= 1; --i) {
        counting.push_back(i);
    }
    const auto first = ShapiroWilk(counting);
    ASSERT_TRUE(first.has_value());
    EXPECT_NEAR(first->w, 0.95745055904372423, 1e-10);
    EXPECT_NEAR(first->p, 0.26623267912969251, 1e-8);

    // Two clusters with nothing between them are far from normal, yet they have spread, so a
    // result is still due, with a very small p.
    std::vector<double> twoGroups(10, 1.0);
    twoGroups.insert(twoGroups.end(), 10, 20.0);
    const auto second = ShapiroWilk(twoGroups);
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(second->w, 0.64111922747194305, 1e-10);
    EXPECT_NEAR(second->p, 8.0997502689059148e-06, 1e-8);
}

TEST(ShapiroWilkTest, NoSpreadGivesNoResult) {
    // With no spread W would be 0 / 0. Both constants are exact in binary, and the two calls take
    // the smallest and largest sizes of the reference table.
    EXPECT_EQ(ShapiroWilk(std::vector<double>(20, 10.0)), std::nullopt);
    EXPECT_EQ(ShapiroWilk(std::vector<double>(50, -0.25)), std::nullopt);
}

}  // namespace
}  // namespace kurvo
