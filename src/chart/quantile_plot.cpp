// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/quantile_plot.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>

#include "chart/category_ticks.h"
#include "chart/chart_description.h"
#include "core/decimal_separator.h"
#include "core/translated_text.h"

namespace kurvo {
namespace {

// Draws the ordered sample against normal quantiles as red circles, with a blue straight line for
// the mean plus z standard deviations. The constructor builds the chart, adds both series and the
// axes, then shows an empty opinion so that the plot starts in a defined state. From then on Show
// replaces the content of the same two series, refits both axes to the points and the line
// together, and renews the accessible description. SetUpAxes needs the series in the chart
// already, and Show needs the axes, so the order in the constructor matters.
constexpr CatalogueText kTitle = KURVO_TEXT("QuantilePlot", "Нормальний Q–Q графік");
constexpr CatalogueText kBottomTitle = KURVO_TEXT("QuantilePlot", "Квантиль нормального закону z");
constexpr CatalogueText kLeftTitle = KURVO_TEXT("QuantilePlot", "Значення вибірки x, мм");
constexpr CatalogueText kPointsTitle = KURVO_TEXT("QuantilePlot", "Упорядковані значення");
constexpr const char* kLineTitle = "x̄ + s·z";
constexpr int kTitlePixels = 15;
constexpr int kAxisTitlePixels = 13;
constexpr int kLabelPixels = 11;
constexpr qreal kMarkerPixels = 7;
// Room around the outermost points, as a share of each range.
constexpr double kMarginShare = 0.05;

// Passes the range through Drawable first, so that the padding is taken from the range really
// shown. If Drawable gives 0 to 10, the pad is 0.5 and the axis runs from -0.5 to 10.5.
AxisRange WithMargin(AxisRange range) {
    range = Drawable(range);
    const double pad = (range.maximum - range.minimum) * kMarginShare;
    return {range.minimum - pad, range.maximum + pad};
}

}  // namespace

QuantilePlot::QuantilePlot(QWidget* parent, std::function<QFont(int pixels)> fonts)
    : QChartView(new QChart, parent), fonts_(std::move(fonts)) {
    setObjectName(QStringLiteral("QuantilePlot"));
    setAccessibleName(QString::fromStdString(Translated(kTitle)));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    QChart* c = chart();
    c->setTitle(QString::fromStdString(Translated(kTitle)));
    c->setTitleFont(fonts_(kTitlePixels));
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(fonts_(kLabelPixels));
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    line_ = new QLineSeries(this);
    line_->setName(QString::fromUtf8(kLineTitle));
    line_->setPen(QPen(QColor(0, 0, 255), 2));
    points_ = new QScatterSeries(this);
    points_->setName(QString::fromStdString(Translated(kPointsTitle)));
    points_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points_->setMarkerSize(kMarkerPixels);
    points_->setColor(QColor(255, 0, 0));
    points_->setBorderColor(QColor(128, 0, 0));
    // The chart takes ownership of a series added to it. Both must be in before SetUpAxes, which
    // attaches the axes to whatever chart()->series() holds at that moment.
    c->addSeries(line_);
    c->addSeries(points_);
    SetUpAxes();
    Show(SecondOpinion{});
}

void QuantilePlot::SetUpAxes() {
    bottomAxis_ = new QCategoryAxis(this);
    leftAxis_ = new QCategoryAxis(this);
    const std::pair<QCategoryAxis*, CatalogueText> axes[] = {{bottomAxis_, kBottomTitle},
                                                             {leftAxis_, kLeftTitle}};
    for (const auto& [axis, title] : axes) {
        axis->setTitleText(QString::fromStdString(Translated(title)));
        axis->setTitleFont(fonts_(kAxisTitlePixels));
        axis->setLabelsFont(fonts_(kLabelPixels));
        // A category axis otherwise centres its labels between ticks; here each label names the
        // value at its own tick.
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    chart()->addAxis(bottomAxis_, Qt::AlignBottom);
    chart()->addAxis(leftAxis_, Qt::AlignLeft);
    // An axis can be attached only once chart and series belong together, hence after addAxis. An
    // unattached series would not follow the ranges set in Show.
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(bottomAxis_);
        series->attachAxis(leftAxis_);
    }
}

void QuantilePlot::Show(const SecondOpinion& opinion) {
    // Asked anew on each call, and used for both the tick labels and the description, so the two
    // agree.
    const char separator = DecimalSeparator();
    std::vector<ChartPoint> curve;
    QList<QPointF> points;
    for (const QuantilePoint& q : opinion.quantiles) {
        curve.push_back({q.normal, q.sample});
        points.append(QPointF(q.normal, q.sample));
    }
    points_->replace(points);
    std::vector<ChartPoint> ends;
    QList<QPointF> line;
    if (!curve.empty()) {
        // Two ends are enough for a straight line. They are taken from the first and last
        // quantile, so the line spans the whole plot only if the quantiles come in order of z.
        // With mean 10 and deviation 2, z from -1.5 to 1.5 gives the ends 7 and 13.
        for (double z : {curve.front().x, curve.back().x}) {
            ends.push_back({z, opinion.rawMean + opinion.rawStandardDeviation * z});
            line.append(QPointF(ends.back().x, ends.back().y));
        }
    }
    line_->replace(line);
    // The range grows over the points first and then over the line's ends, because the line may
    // reach beyond the sample in y. With no points at all nothing is covered, and 0 to 1 stands
    // in.
    for (const Coordinate coordinate : {Coordinate::X, Coordinate::Y}) {
        const std::optional<AxisRange> covered =
            Cover(Cover({}, curve, coordinate), ends, coordinate);
        ShowRoundTicks(coordinate == Coordinate::X ? *bottomAxis_ : *leftAxis_,
                       WithMargin(covered.value_or(AxisRange{0, 1})), separator);
    }
    // Only the points go into the spoken description; the line is left out of it.
    const ChartReading reading{Translated(kTitle), Translated(kLeftTitle), Translated(kBottomTitle),
                               Translated(kPointsTitle), curve};
    setAccessibleDescription(QString::fromStdString(ChartDescription(reading, separator)));
}

}  // namespace kurvo
