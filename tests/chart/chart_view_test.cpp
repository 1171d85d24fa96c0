// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_view.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <limits>

#include "chart/plot_results.h"
#include "core/decimal_separator.h"
#include "sample_states.h"

namespace kurvo {
namespace {

// Gives each test its own view of a fixed size and reads the outcome back through Qt's axes,
// series and legend markers rather than through the view's internals.
class ChartViewTest : public ::testing::Test {
  protected:
    void SetUp() override { view.resize(889, 569); }
    // The separator source is set by a free function and is not tied to the view. Without this
    // reset the '.' chosen in one test would carry over into the next.
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }

    QCategoryAxis* Axis(Qt::Orientation orientation) {
        // An empty axis list makes value(0) null, and qobject_cast passes null on, so the callers
        // rely on one category axis per orientation.
        return qobject_cast<QCategoryAxis*>(view.chart()->axes(orientation).value(0));
    }

    // The left axis covers the data and, once laid out, a few pixels more for the pens.
    void ExpectLeftAxisCovers(double minimum, double maximum) {
        // Rendering the widget forces the layout, after which the axis limits are final.
        view.grab();
        const QCategoryAxis* axis = Axis(Qt::Vertical);
        // The margin is 2 % of the range: for -0.3 to 0.5 each limit may lie less than 0.016
        // outside the data.
        const double slack = (maximum - minimum) * 0.02;
        EXPECT_LE(axis->min(), minimum);
        EXPECT_GT(axis->min(), minimum - slack);
        EXPECT_GE(axis->max(), maximum);
        EXPECT_LT(axis->max(), maximum + slack);
    }

    // Legend markers take their visibility when the chart is first laid out and painted.
    QStringList LegendEntries() {
        view.grab();
        QStringList entries;
        for (QLegendMarker* marker : view.chart()->legend()->markers()) {
            if (marker->isVisible()) {
                entries.append(marker->label());
            }
        }
        return entries;
    }

    ChartView view{nullptr, QStringLiteral("Tahoma")};
};

TEST_F(ChartViewTest, StartsWithTitlesAndThreeLegendEntries) {
    EXPECT_EQ(view.objectName(), "Chart1");
    EXPECT_FALSE(view.accessibleName().isEmpty());
    EXPECT_EQ(view.chart()->title(),
              QString::fromUtf8("Графіки розподілу випадкової величини за нормальним законом"));
    const QStringList startTitles = {QString::fromUtf8("Pu(x) - експериментальна"),
                                     QString::fromUtf8("Pu'(x)-експериментальна згладжена"),
                                     QString::fromUtf8("P(x) - теоретична")};
    QStringList names;
    for (QAbstractSeries* series : view.chart()->series()) {
        names.append(series->name());
    }
    EXPECT_EQ(names, startTitles);
    EXPECT_EQ(LegendEntries(), startTitles);
    EXPECT_EQ(Axis(Qt::Horizontal)->titleText(), QString::fromUtf8("Розмір xі, мм"));
    EXPECT_EQ(Axis(Qt::Vertical)->titleText(), QString::fromUtf8("Ймовірність Pu,Pu',P"));
}

TEST_F(ChartViewTest, NeverDrawnSeriesStillWidenTheLeftAxis) {
    // The 0.5 of kSeries5 and the -0.3 of kSeries2 set the axis limits although the chart holds
    // only three series. Asking for a legend entry for kSeries2 does not add one either.
    view.AddXYs(kSeries1, {{1, 0.1}, {2, 0.2}});
    view.AddXY(kSeries5, 1, 0.5);
    view.AddXYs(kSeries2, {{1.5, -0.3}});
    view.SetShowInLegend(kSeries2, true);
    ExpectLeftAxisCovers(-0.3, 0.5);
    EXPECT_EQ(view.chart()->series().size(), 3);
    EXPECT_EQ(LegendEntries().size(), 3);

    // Without the 0.5 the top has to fall back to 0.2, the largest value left in kSeries1, so the
    // limits must shrink as well as grow.
    view.Clear(kSeries5);
    ExpectLeftAxisCovers(-0.3, 0.2);
}

TEST_F(ChartViewTest, PointsStaySortedByX) {
    // The points arrive out of order through both the single and the bulk call. Each y is ten
    // times its x, so a sort that separated the pairs would show.
    view.AddXY(kSeries1, 3, 30);
    view.AddXY(kSeries1, 1, 10);
    view.AddXYs(kSeries1, {{2, 20}, {0, 0}});
    const auto* line = qobject_cast<QLineSeries*>(view.chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    const QList<QPointF> drawn = line->points();
    ASSERT_EQ(drawn.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i], QPointF(i, 10 * i));
        EXPECT_EQ(view.Points(kSeries1)[static_cast<std::size_t>(i)].x, i);
    }
}

TEST_F(ChartViewTest, BottomAxisIsAutomaticUntilFixed) {
    view.AddXYs(kSeries3, {{20, 0.1}, {30, 0.2}});
    // While the axis is automatic this range has no effect, and the limits stay on the data, 20
    // and 30.
    view.SetBottomAxisRange(0, 0);
    EXPECT_DOUBLE_EQ(Axis(Qt::Horizontal)->min(), 20);
    EXPECT_DOUBLE_EQ(Axis(Qt::Horizontal)->max(), 30);
    view.SetBottomAxisAutomatic(false, false);
    view.SetBottomAxisRange(20.625, 29.625);
    EXPECT_DOUBLE_EQ(Axis(Qt::Horizontal)->min(), 20.625);
    EXPECT_DOUBLE_EQ(Axis(Qt::Horizontal)->max(), 29.625);
    // A cleared chart's 0 ... 0 is still drawn as a range around 0.
    view.SetBottomAxisRange(0, 0);
    EXPECT_LT(Axis(Qt::Horizontal)->min(), 0);
    EXPECT_GT(Axis(Qt::Horizontal)->max(), 0);
}

TEST_F(ChartViewTest, MarksAndAxisLabelsFollowTheDecimalSeparator) {
    view.AddXYs(kSeries1, {{1, 0.24}, {2, 12}, {3, 1234.5}});
    // The marks are the y values of kSeries1 in x order. The separator also decides the grouping
    // sign: a no-break space goes with the comma, a comma with the point.
    EXPECT_EQ(view.MarkTexts(), (QStringList{"0,24", "12", QString::fromUtf8("1\u00A0234,5")}));
    EXPECT_TRUE(Axis(Qt::Horizontal)->categoriesLabels().contains("1,2"));

    SetDecimalSeparatorSource([] { return '.'; });
    // The source changes outside the view, so a point is added before the texts are read again. It
    // goes to kSeries5, which leaves the three marks as they were.
    view.AddXY(kSeries5, 1, 0);
    EXPECT_EQ(view.MarkTexts(), (QStringList{"0.24", "12", "1,234.5"}));
    EXPECT_TRUE(Axis(Qt::Horizontal)->categoriesLabels().contains("1.2"));
}

TEST_F(ChartViewTest, SwitchRetitlesLegendAndDrawsTheResults) {
    AnalysisState state = testing::CompleteState();
    // The click both stores the mode in the state and replots, so no PlotResults call is needed
    // first.
    RadioGroup1Click(state, view, kFrequencyCoordinates);
    EXPECT_EQ(LegendEntries(),
              (QStringList{QString::fromUtf8("mu(x) - експериментальна"),
                           QString::fromUtf8("mu`(x) - експериментальна зглаждена")}));
    EXPECT_EQ(Axis(Qt::Vertical)->titleText(), QString::fromUtf8("Частота mu,mu`"));
    // The bottom is 0.8, the smallest theoretical frequency. The top is the scale point of
    // kSeries5, 1.05 * 6 = 6.3.
    ExpectLeftAxisCovers(0.8, 6.3);
    EXPECT_EQ(view.MarkTexts(), (QStringList{"1", "3", "6", "5", "3", "2"}));

    RadioGroup1Click(state, view, kProbabilityCoordinates);
    EXPECT_EQ(LegendEntries().size(), 3);
    EXPECT_EQ(LegendEntries().last(), QString::fromUtf8("P(x) - теоретична"));
    EXPECT_EQ(view.Points(kSeries3).size(), 901u);
    const QImage image = view.grab().toImage();
    EXPECT_EQ(image.size(), QSize(889, 569));
}

// States no calculation leaves, fed to the switch: it must neither throw nor break the chart.
TEST_F(ChartViewTest, SwitchSurvivesAbsurdStates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<AnalysisState> states(5, testing::CompleteState());
    // Three deviations of 1e308 exceed the largest double, so both ends of the bottom range become
    // infinite.
    states[0].Mean = 1e308;
    states[0].StdDev = 1e308;
    states[1].Mean = nan;
    states[1].MaxEmpiricalProbability = nan;
    // A negative deviation swaps the ends of the bottom range: 25.125 + 4.5 = 29.625 comes as the
    // minimum and 20.625 as the maximum.
    states[2].StdDev = -1.5;
    // The sequences still hold six entries each, so the count alone cannot bound the loop over
    // them.
    states[3].IntervalCount = 1000;
    // NaN compares false with every number, so these x values have no valid order to sort or
    // search by.
    states[4].Midpoints = {nan, 1, nan, 2, 3, nan};
    states[4].EmpiricalProbabilities[2] = nan;
    // Taken by reference because the click writes the chosen mode into the state.
    for (AnalysisState& state : states) {
        for (const CoordinateModes item : {kFrequencyCoordinates, kProbabilityCoordinates}) {
            EXPECT_NO_THROW(RadioGroup1Click(state, view, item));
            EXPECT_FALSE(view.grab().isNull());
            // The strict comparison fails for equal limits and for NaN, so it checks that the axis
            // has a real width.
            EXPECT_LT(Axis(Qt::Horizontal)->min(), Axis(Qt::Horizontal)->max());
            EXPECT_LT(Axis(Qt::Vertical)->min(), Axis(Qt::Vertical)->max());
        }
    }
}

}  // namespace
}  // namespace kurvo
