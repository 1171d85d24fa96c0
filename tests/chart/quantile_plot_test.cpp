// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/quantile_plot.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>

namespace kurvo {
namespace {

QFont Font(int pixels) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

// Returns the first series of the wanted type, or null if the chart has none. It relies on
// qobject_cast giving null for a series of another class.
template <typename Series>
Series* Find(QuantilePlot& plot) {
    for (QAbstractSeries* series : plot.chart()->series()) {
        if (auto* found = qobject_cast<Series*>(series)) {
            return found;
        }
    }
    return nullptr;
}

TEST(QuantilePlotTest, PointsAndTheLineOfTheFittedNormalLawThenEmptyAgain) {
    QuantilePlot plot(nullptr, Font);
    // These pointers are used again after each Show, so Show has to refill the same series objects
    // and must not replace them.
    auto* points = Find<QScatterSeries>(plot);
    auto* line = Find<QLineSeries>(plot);
    ASSERT_TRUE(points && line);
    EXPECT_EQ(points->count(), 0);

    std::vector<double> sample;
    // The values go in from 30 down to 1, so the ascending points checked below prove that the
    // sample gets sorted on the way.
    for (int i = 30; i >= 1; --i) {
        sample.push_back(i);
    }
    const SecondOpinion opinion = FormSecondOpinion(sample);
    plot.Show(opinion);
    ASSERT_EQ(points->count(), 30);
    EXPECT_EQ(points->at(0), QPointF(opinion.quantiles[0].normal, 1));
    EXPECT_EQ(points->at(29).y(), 30);
    ASSERT_EQ(line->count(), 2);
    const double z = opinion.quantiles[0].normal;
    // The line is mean + deviation * z, drawn from the lowest normal score to its mirror image -z,
    // which is why one score is enough for both ends.
    EXPECT_DOUBLE_EQ(line->at(0).y(), opinion.rawMean + opinion.rawStandardDeviation * z);
    EXPECT_DOUBLE_EQ(line->at(1).y(), opinion.rawMean - opinion.rawStandardDeviation * z);
    // Both axes hold every point and both ends of the line.
    const auto* left = qobject_cast<QCategoryAxis*>(plot.chart()->axes(Qt::Vertical).value(0));
    const auto* bottom = qobject_cast<QCategoryAxis*>(plot.chart()->axes(Qt::Horizontal).value(0));
    EXPECT_LT(left->min(), std::min(1.0, line->at(0).y()));
    EXPECT_GT(left->max(), std::max(30.0, line->at(1).y()));
    EXPECT_LT(bottom->min(), z);
    EXPECT_GT(bottom->max(), -z);
    // The scores as the table rounds them, not at full precision.
    EXPECT_TRUE(plot.accessibleDescription().contains(
        QStringLiteral("(%1; 1), ").arg(z, 0, 'f', 2).replace('.', ',')))
        << plot.accessibleDescription().toStdString();

    // An opinion without quantiles must empty the line as well as the points, or the previous law
    // would stay on screen.
    plot.Show(SecondOpinion{});
    EXPECT_EQ(points->count(), 0);
    EXPECT_EQ(line->count(), 0);
}

}  // namespace
}  // namespace kurvo
