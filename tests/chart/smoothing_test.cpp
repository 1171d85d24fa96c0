// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "chart/b_spline.h"
#include "chart/smoothing_function.h"

namespace kurvo {
namespace {

constexpr double kTolerance = 1e-12;

TEST(SmoothingFunction, TwoPointsGiveNinePointsOnTheSegment) {
    // Two points at the default factor of 4 make 4 * 2 = 8 steps, hence nine points 2 / 8 = 0.25
    // apart.
    const std::vector<ChartPoint> out = TSmoothingFunction().AddPoints({{1, 1}, {3, 5}});
    ASSERT_EQ(out.size(), 9u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = 1 + 0.25 * static_cast<double>(i);
        EXPECT_NEAR(out[i].x, x, kTolerance);
        EXPECT_NEAR(out[i].y, 1 + 2 * (x - 1), kTolerance);
    }
}

TEST(SmoothingFunction, ThreePointsFollowTheNaturalSpline) {
    const std::vector<ChartPoint> out = TSmoothingFunction().AddPoints({{1, 1}, {2, 3}, {3, 2}});
    ASSERT_EQ(out.size(), 13u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i].x, 1 + static_cast<double>(i) / 6, kTolerance);
    }
    EXPECT_EQ(out.front().x, 1);
    EXPECT_EQ(out.front().y, 1);
    // At x = 1.5 the natural spline lies above the chord. Its second derivative is -4.5 at the
    // middle point and zero at the ends, which lifts the halfway value by 4.5 / 16 = 0.28125 over
    // the mean of 1 and 3.
    EXPECT_NEAR(out[3].y, 2.28125, kTolerance);
    EXPECT_NEAR(out[6].y, 3, kTolerance);
    EXPECT_NEAR(out[9].y, 2.78125, kTolerance);
    EXPECT_NEAR(out.back().x, 3, kTolerance);
    EXPECT_NEAR(out.back().y, 2, kTolerance);
}

TEST(SmoothingFunction, WithoutInterpolationTheCurveOnlyApproachesInnerPoints) {
    TSmoothingFunction smoothing;
    smoothing.SetInterpolate(false);
    const std::vector<ChartPoint> out = smoothing.AddPoints({{1, 1}, {2, 3}, {3, 2}});
    ASSERT_EQ(out.size(), 13u);
    EXPECT_NEAR(out.front().y, 1, kTolerance);
    EXPECT_NEAR(out[6].x, 2, kTolerance);
    // The given points act as control points here, so a cubic B-spline passes the middle one at (1
    // + 4 * 3 + 2) / 6 = 2.5 instead of 3. The ends are still met.
    EXPECT_NEAR(out[6].y, 2.5, kTolerance);
    EXPECT_NEAR(out.back().y, 2, kTolerance);
}

TEST(SmoothingFunction, DegenerateSourcesGiveEmptyOrOriginPoints) {
    EXPECT_TRUE(TSmoothingFunction().AddPoints({}).empty());
    // A single point gives 4 * 1 + 1 = 5 outputs, all at the origin and not at the point itself.
    const std::vector<ChartPoint> single = TSmoothingFunction().AddPoints({{7, 9}});
    ASSERT_EQ(single.size(), 5u);
    for (const ChartPoint& p : single) {
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
}

// Builds evenly spaced x values, 2 apart, with an uneven but repeatable y: i * 7 % 5 runs through
// 0, 2, 4, 1, 3, so y stays between 0 and 0.2.
std::vector<ChartPoint> Midpoints(int count) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({20.5 + 2 * i, (i * 7 % 5) / 20.0});
    }
    return points;
}

// Four output intervals per point, at equal x steps from the first midpoint to the last.
TEST(SmoothingFunction, MidpointsGiveFourStepsPerPoint) {
    for (const int count : {6, 7}) {
        const std::vector<ChartPoint> source = Midpoints(count);
        const std::vector<ChartPoint> out = TSmoothingFunction().AddPoints(source);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(4 * count + 1)) << count;
        // The span is divided by the number of output steps, not by the gaps between points: six
        // midpoints span 10, so the step is 10 / 24.
        const double step = (source.back().x - source.front().x) / (4 * count);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, source.front().x + step * static_cast<double>(i), 1e-9);
        }
        EXPECT_NEAR(out.front().y, source.front().y, kTolerance);
        EXPECT_NEAR(out.back().y, source.back().y, kTolerance);
    }
}

TEST(BSpline, InterpolatedCurvePassesThroughEveryPoint) {
    const std::vector<ChartPoint> source = Midpoints(7);
    TBSpline spline;
    for (const ChartPoint& p : source) {
        spline.AddPoint(p.x, p.y);
    }
    spline.SetInterpolated(true);
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The parameter runs from 0 to 1 with the points evenly spread over it, so the seven
        // points fall on multiples of 1/6.
        const TVertex v = spline.Value(static_cast<double>(i) / 6);
        EXPECT_NEAR(v.X, source[i].x, 1e-9);
        EXPECT_NEAR(v.Y, source[i].y, 1e-9);
    }
}

TEST(SmoothingFunction, OutputIsCappedAt601Points) {
    std::vector<ChartPoint> source;
    for (int i = 0; i < 151; ++i) {
        source.push_back({static_cast<double>(i), static_cast<double>(i % 3)});
    }
    // Four steps per point would give 4 * 151 + 1 = 605 points, just enough to reach the cap.
    EXPECT_EQ(TSmoothingFunction().AddPoints(source).size(), 601u);
    TSmoothingFunction huge;
    // This factor times 151 does not fit in a 32-bit int, so the cap has to hold even where the
    // plain product would overflow.
    huge.SetFactor(1 << 30);
    EXPECT_EQ(huge.AddPoints(source).size(), 601u);
}

TEST(SmoothingFunction, FactorBelowOneStoresOne) {
    TSmoothingFunction smoothing;
    EXPECT_EQ(smoothing.Factor(), 4);
    smoothing.SetFactor(0);
    EXPECT_EQ(smoothing.Factor(), 1);
    smoothing.SetFactor(-5);
    EXPECT_EQ(smoothing.Factor(), 1);
    // The stored factor of 1 is the one in use: 3 * 1 + 1 = 4 points.
    EXPECT_EQ(smoothing.AddPoints({{1, 1}, {2, 2}, {3, 1}}).size(), 4u);
}

TEST(BSpline, KnuckleTurnsAPointIntoACorner) {
    TBSpline spline;
    spline.AddPoint(0, 0);
    spline.AddPoint(1, 1);
    spline.AddPoint(2, 0);
    spline.SetInterpolated(true);
    EXPECT_EQ(spline.NumberOfVertices(), 3);
    // Points are counted from 1, so this marks (1, 1).
    spline.SetKnuckle(2, true);
    EXPECT_FALSE(spline.Build());
    // A corner needs its vertex three times over, since that pulls a cubic B-spline right onto the
    // point. Two extra copies turn 3 vertices into 5.
    EXPECT_EQ(spline.NumberOfVertices(), 5);
    const TVertex corner = spline.Value(0.5);
    EXPECT_NEAR(corner.X, 1, kTolerance);
    EXPECT_NEAR(corner.Y, 1, kTolerance);
    // Straight on either side of the corner.
    EXPECT_NEAR(spline.Value(0.125).Y, spline.Value(0.125).X, kTolerance);
    EXPECT_FALSE(spline.Knuckle(1));
    EXPECT_FALSE(spline.Knuckle(3));
}

TEST(BSpline, ClearAndPropertiesKeepTheirLimits) {
    TBSpline spline;
    EXPECT_EQ(spline.Fragments(), 100);
    EXPECT_FALSE(spline.Interpolated());
    spline.SetFragments(601);
    // A value over the limit is lowered to 600 rather than refused.
    EXPECT_EQ(spline.Fragments(), 600);
    for (int i = 0; i < 12; ++i) {
        spline.AddPoint(i, i * i);
    }
    EXPECT_EQ(spline.Count(), 12);
    // The last of twelve points has number 12 and was added with i = 11, hence 121. Number 13 is
    // past the end and throws.
    EXPECT_EQ(spline.Point(12).Y, 121);
    EXPECT_THROW(spline.Point(13), std::out_of_range);
    spline.Clear();
    EXPECT_EQ(spline.Count(), 0);
    // Clear also puts the number of fragments back to its default, so a caller has to set it again
    // afterwards.
    EXPECT_EQ(spline.Fragments(), 100);
    // A spline without points evaluates to zero and does not throw.
    EXPECT_EQ(spline.Value(0.5).X, 0);
}

}  // namespace
}  // namespace kurvo
