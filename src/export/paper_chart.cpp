// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/paper_chart.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QPainter>

#include "chart/chart_view.h"
#include "chart/quantile_plot.h"
#include "export/report_font.h"

namespace kurvo {
namespace {

constexpr qreal kLeastPaperPoints = 8.5;

// The size in pixels a chart is laid out at to fill `target` (in points): no larger than
// `shownWidth`, and small enough that its smallest text is at least 8.5 points high there.
QSize PrintSize(int shownWidth, const QSizeF& target) {
    const int width = std::min(shownWidth, static_cast<int>(kChartSmallestTextPixels *
                                                            target.width() / kLeastPaperPoints));
    return {width, qRound(width * target.height() / target.width())};
}

// A chart view takes a new size at once, not when the event loop next runs.
void ResizeNow(QChartView& view, QSize size) {
    view.resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace

void RenderChartForPaper(ChartView& chart, QPainter& painter, const QRectF& target) {
    QChart* look = chart.chart();
    const QBrush background = look->backgroundBrush();
    const QBrush legend = look->legend()->brush();
    const auto fonts = chart.Fonts();
    const QSize shown = chart.size();
    const QSize print = PrintSize(chart.viewport()->width(), target.size());
    look->setBackgroundBrush(Qt::white);
    look->legend()->setBrush(Qt::white);
    chart.SetFonts(&ReportFontPixels);
    ResizeNow(chart, print + (shown - chart.viewport()->size()));
    chart.render(&painter, target, QRect(QPoint(0, 0), print));
    chart.SetFonts(fonts);
    look->setBackgroundBrush(background);
    look->legend()->setBrush(legend);
    ResizeNow(chart, shown);
}

void RenderQuantilePlotForPaper(const SecondOpinion& opinion, QPainter& painter,
                                const QRectF& target) {
    QuantilePlot plot(nullptr, &ReportFontPixels);
    plot.Show(opinion);
    plot.setFrameShape(QFrame::NoFrame);
    plot.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plot.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The plot is never shown: its scene is laid out and drawn directly.
    const QSize print = PrintSize(QWIDGETSIZE_MAX, target.size());
    // Black on white as the chart beside it, not the window's grey texts.
    QChart* look = plot.chart();
    look->setBackgroundBrush(Qt::white);
    look->setTitleBrush(Qt::black);
    look->legend()->setLabelColor(Qt::black);
    for (QAbstractAxis* axis : look->axes()) {
        axis->setTitleBrush(Qt::black);
        axis->setLabelsColor(Qt::black);
    }
    look->resize(print);
    plot.scene()->setSceneRect(QRectF(QPointF(0, 0), print));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    plot.scene()->render(&painter, target, QRectF(QPointF(0, 0), print));
}

}  // namespace kurvo
