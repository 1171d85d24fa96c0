// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <cmath>

#include "chart/category_ticks.h"
#include "chart/chart_description.h"
#include "chart/chart_texts.h"
#include "chart/mark_text.h"
#include "chart/plot_centred_chart.h"
#include "core/decimal_separator.h"

namespace kurvo {
namespace {

// Draws the stored series points on a Qt Charts chart and keeps its axes, legend, point marks and
// accessible description in step with them. Operations that change points go to store_ first, then
// to the QLineSeries if the series has one, then through UpdateAxes, and for Series1 on to
// Describe. UpdateAxes also refreshes separator_, which the tick labels, marks and description
// share, so it must run before Describe. The marks are not chart items: drawForeground paints them
// over the scene from the store.
constexpr int kTitlePixels = 16;
constexpr int kAxisTitlePixels = 15;
constexpr int kLegendPixels = 13;
constexpr int kLabelPixels = kChartSmallestTextPixels;
const QColor kPanelColour(240, 240, 240);
const QColor kLegendColour(240, 240, 240);
// A double, so the margin in resizeEvent keeps its fraction until it is rounded: a width of 650
// gives 6.5 and then 7 pixels, where whole numbers would give 6.
constexpr double kRightMarginPercent = 1;
// Space between a point and the bottom edge of its mark's box; kMarkPadding below is added on both
// sides of the text.
constexpr qreal kMarkGap = 4;
constexpr qreal kMarkPadding = 2;
// Half the widest pen (the 4-pixel theoretical curve) and a pixel for its smoothed edge.
constexpr qreal kPenMarginPixels = 3;

QFont FontOf(const QString& family, int pixels) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

struct SeriesLook {
    CatalogueText title;
    QColor colour;
    int width;
    Qt::PenStyle style;
};

}  // namespace

ChartView::ChartView(QWidget* parent, const QString& fontFamily)
    : ChartView(parent, [fontFamily](int pixels) { return FontOf(fontFamily, pixels); }) {}

// The setup order matters: attachAxis needs axes already on the chart, legend markers exist only
// once the series are added, and ApplyFonts and UpdateAxes dereference both axes. Describe comes
// last because it reads the titles, Series1's line and the separator that the earlier steps set.
ChartView::ChartView(QWidget* parent, std::function<QFont(int pixels)> fonts)
    : QChartView(new PlotCentredChart, parent), fonts_(std::move(fonts)) {
    setObjectName(QStringLiteral("Chart1"));
    setAccessibleName(QString::fromStdString(Translated(kChartTitle)));
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRubberBand(QChartView::NoRubberBand);
    // Focus by click and in its place in the tab order, so the keyboard reaches its menu.
    setFocusPolicy(Qt::StrongFocus);
    // The marks are painted over the scene, so every repaint must redraw them whole.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    SetUpChart();
    SetUpAxes();
    SetUpSeries();
    SetUpLegend();
    ApplyFonts();
    UpdateAxes();
    Describe();
}

// ApplyFonts covers the texts that Qt lays out; the marks ask fonts_ for their font at each paint,
// so the viewport needs a repaint of its own.
void ChartView::SetFonts(std::function<QFont(int pixels)> fonts) {
    fonts_ = std::move(fonts);
    ApplyFonts();
    viewport()->update();
}

void ChartView::ApplyFonts() {
    chart()->setTitleFont(fonts_(kTitlePixels));
    for (QCategoryAxis* axis : {bottomAxis_, leftAxis_}) {
        axis->setTitleFont(fonts_(kAxisTitlePixels));
        axis->setLabelsFont(fonts_(kLabelPixels));
    }
    chart()->legend()->setFont(fonts_(kLegendPixels));
}

void ChartView::SetUpChart() {
    QChart* c = chart();
    c->setTitle(QString::fromStdString(Translated(kChartTitle)));
    c->setTitleBrush(Qt::black);
    c->setBackgroundBrush(kPanelColour);
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    c->setPlotAreaBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundVisible(true);
    c->layout()->setContentsMargins(0, 0, 0, 0);
    // The pen margin of the left axis is measured in pixels of the plotting area.
    connect(c, &QChart::plotAreaChanged, this, [this] { ApplyLeftRange(); });
}

void ChartView::SetUpAxes() {
    bottomAxis_ = new QCategoryAxis(this);
    leftAxis_ = new QCategoryAxis(this);
    const QString titles[] = {QString::fromStdString(Translated(kBottomAxisTitle)),
                              QString::fromStdString(Translated(kStartLeftAxisTitle))};
    QCategoryAxis* axes[] = {bottomAxis_, leftAxis_};
    for (int i = 0; i < 2; ++i) {
        axes[i]->setTitleText(titles[i]);
        axes[i]->setTitleBrush(Qt::black);
        axes[i]->setLabelsColor(Qt::black);
        axes[i]->setLinePen(QPen(Qt::black, 1));
        axes[i]->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    chart()->addAxis(bottomAxis_, Qt::AlignBottom);
    chart()->addAxis(leftAxis_, Qt::AlignLeft);
}

// Gives lines to Series1, Series4 and Series3 only; the entries of Series2 and Series5 in lines_
// stay null, which is how the other methods know not to draw them. A line must be on the chart
// before attachAxis, hence addSeries first.
void ChartView::SetUpSeries() {
    const SeriesLook drawn[] = {
        {kProbabilitySeries1Title, QColor(255, 0, 0), 2, Qt::SolidLine},
        {kStartSeries4Title, QColor(0, 0, 255), 2, Qt::DashLine},
        {kSeries3Title, QColor(64, 0, 128), 4, Qt::SolidLine},
    };
    const int indices[] = {kSeries1, kSeries4, kSeries3};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QLineSeries(this);
        line->setName(QString::fromStdString(Translated(drawn[i].title)));
        line->setPen(QPen(drawn[i].colour, drawn[i].width, drawn[i].style));
        chart()->addSeries(line);
        line->attachAxis(bottomAxis_);
        line->attachAxis(leftAxis_);
        lines_[static_cast<std::size_t>(indices[i])] = line;
    }
}

void ChartView::SetUpLegend() {
    QLegend* legend = chart()->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setLabelColor(Qt::black);
    legend->setBackgroundVisible(true);
    legend->setBrush(kLegendColour);
    legend->setPen(Qt::NoPen);
    legend->setContentsMargins(1, 5, 1, 5);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    UpdateLegend();
}

// The bounds-checked at() throws std::out_of_range for a bad index, a negative one included, since
// the cast turns it into a huge number. Methods that call this first can then index the other
// arrays by the same number.
QLineSeries* ChartView::Line(int series) const {
    return lines_.at(static_cast<std::size_t>(series));
}

void ChartView::SyncLine(int series) {
    QLineSeries* line = Line(series);
    if (line == nullptr) {
        return;
    }
    const std::vector<ChartPoint>& points = store_.Points(series);
    QList<QPointF> qtPoints;
    qtPoints.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points) {
        qtPoints.append(QPointF(p.x, p.y));
    }
    line->replace(qtPoints);
}

void ChartView::UpdateLegend() {
    for (int series = 0; series < kSeriesCount; ++series) {
        QLineSeries* line = Line(series);
        if (line == nullptr) {
            continue;
        }
        for (QLegendMarker* marker : chart()->legend()->markers(line)) {
            marker->setVisible(shownInLegend_[static_cast<std::size_t>(series)]);
        }
    }
}

// Always starts from leftData_, the range without a margin, so repeated calls as the plotting area
// changes do not add margin upon margin.
void ChartView::ApplyLeftRange() {
    ShowRoundTicks(
        *leftAxis_,
        WithPixelMargin(Drawable(leftData_), kPenMarginPixels, chart()->plotArea().height()),
        separator_);
}

void ChartView::UpdateAxes() {
    // The separator in force at this operation, for the axis labels and the marks alike.
    separator_ = DecimalSeparator();

    std::optional<AxisRange> xData;
    std::optional<AxisRange> yData;
    for (int series = 0; series < kSeriesCount; ++series) {
        if (!active_[static_cast<std::size_t>(series)]) {
            continue;
        }
        xData = Cover(xData, store_.Points(series), Coordinate::X);
        yData = Cover(yData, store_.Points(series), Coordinate::Y);
    }
    // Stands in when no data range was found, so both axes still have a span to show.
    const AxisRange emptyData{0, 1};
    const AxisRange x = xData.value_or(emptyData);
    // Each bound is chosen on its own: with data from 9.7 to 10.4, fixed bounds 9.5 and 10.5 and
    // only the maximum automatic, the axis is given 9.5 to 10.4.
    ShowRoundTicks(*bottomAxis_,
                   {bottomAutomaticMinimum_ ? x.minimum : bottomBounds_.minimum,
                    bottomAutomaticMaximum_ ? x.maximum : bottomBounds_.maximum},
                   separator_);
    leftData_ = yData.value_or(emptyData);
    ApplyLeftRange();
    viewport()->update();
}

void ChartView::Clear(int series) {
    store_.Clear(series);
    SyncLine(series);
    UpdateAxes();
    if (series == kSeries1) {
        Describe();
    }
}

// Inserts the point into the line at the position the store chose, so both keep the same x order
// without copying the whole series again.
void ChartView::AddXY(int series, double x, double y) {
    const std::size_t position = store_.Add(series, ChartPoint{x, y});
    if (QLineSeries* line = Line(series)) {
        line->insert(static_cast<int>(position), QPointF(x, y));
    }
    UpdateAxes();
    if (series == kSeries1) {
        Describe();
    }
}

void ChartView::AddXYs(int series, const std::vector<ChartPoint>& points) {
    store_.Add(series, points);
    SyncLine(series);
    UpdateAxes();
    if (series == kSeries1) {
        Describe();
    }
}

void ChartView::SetTitle(int series, const std::string& title) {
    if (QLineSeries* line = Line(series)) {
        line->setName(Text(title));
    }
    if (series == kSeries1) {
        Describe();
    }
}

void ChartView::SetShowInLegend(int series, bool shown) {
    if (Line(series) != nullptr) {
        shownInLegend_[static_cast<std::size_t>(series)] = shown;
        UpdateLegend();
    }
}

// Series2 and Series5 have a flag here too, because UpdateAxes counts their points although no
// line is drawn.
void ChartView::SetActive(int series, bool active) {
    active_.at(static_cast<std::size_t>(series)) = active;
    if (QLineSeries* line = Line(series)) {
        line->setVisible(active);
        // Qt shows or hides a series' legend markers along with the series, so the wanted flags
        // are applied again; an inactive series can keep its legend entry.
        UpdateLegend();
    }
    UpdateAxes();
}

void ChartView::SetSeries4DataSource() {
    store_.SetSeries4DataSource();
}

void ChartView::CheckDataSource() {
    if (store_.CheckDataSource()) {
        SyncLine(kSeries4);
        UpdateAxes();
    }
}

void ChartView::SetBottomAxisAutomatic(bool automaticMinimum, bool automaticMaximum) {
    bottomAutomaticMinimum_ = automaticMinimum;
    bottomAutomaticMaximum_ = automaticMaximum;
    UpdateAxes();
}

// The bounds are kept even while the axis is automatic and take effect for each end once its
// automatic flag is off.
void ChartView::SetBottomAxisRange(double minimum, double maximum) {
    bottomBounds_ = AxisRange{minimum, maximum};
    UpdateAxes();
}

void ChartView::SetLeftAxisTitle(const std::string& title) {
    leftAxis_->setTitleText(Text(title));
    Describe();
}

void ChartView::Describe() {
    const ChartReading reading{chart()->title().toStdString(), leftAxis_->titleText().toStdString(),
                               bottomAxis_->titleText().toStdString(),
                               Line(kSeries1)->name().toStdString(), store_.Points(kSeries1)};
    const QString description = Text(ChartDescription(reading, separator_));
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

QStringList ChartView::MarkTexts() const {
    QStringList texts;
    for (const ChartPoint& p : store_.Points(kSeries1)) {
        texts.append(Text(FormatMarkText(p.y, separator_)));
    }
    return texts;
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    QLineSeries* line = Line(kSeries1);
    if (!active_[kSeries1] || store_.Points(kSeries1).empty()) {
        return;
    }
    const QFont font = fonts_(kLabelPixels);
    const QFontMetricsF metrics(font, this);
    // One pixel of slack keeps the mark of a point that rounding puts just outside the plotting
    // area's edge.
    const QRectF plotArea = chart()->plotArea().adjusted(-1, -1, 1, 1);
    const QStringList texts = MarkTexts();
    painter->save();
    painter->setFont(font);
    const std::vector<ChartPoint>& points = store_.Points(kSeries1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // mapToPosition and plotArea both use chart coordinates, so the range test comes first;
        // the painter works in scene coordinates, which is why the anchor is mapped once more.
        const QPointF position = chart()->mapToPosition(QPointF(points[i].x, points[i].y), line);
        if (!plotArea.contains(position)) {
            continue;
        }
        const QString& text = texts[static_cast<qsizetype>(i)];
        const QSizeF size(metrics.horizontalAdvance(text) + 2 * kMarkPadding, metrics.height());
        const QPointF anchor = chart()->mapToScene(position);
        // The box is centred above the point: for an anchor at (100, 200) and a text 30 wide and
        // 13 high, it spans x 83 to 117 and y 183 to 196.
        const QRectF box(anchor.x() - size.width() / 2, anchor.y() - kMarkGap - size.height(),
                         size.width(), size.height());
        painter->fillRect(box, Qt::white);
        painter->setPen(Qt::black);
        painter->drawText(box, Qt::AlignCenter, text);
    }
    painter->restore();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    const int right =
        static_cast<int>(std::lround(event->size().width() * kRightMarginPercent / 100));
    // Set before the base class handles the event, so its layout already uses the new margin.
    chart()->setMargins(QMargins(0, 0, right, 0));
    QChartView::resizeEvent(event);
}

}  // namespace kurvo
