// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/chart_image.h"

#include <QBuffer>
#include <QChart>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_view.h"
#include "export/faithful_svg.h"
#include "export/rendered_file.h"

namespace kurvo {

// Renders a chart view as a pixmap, an image or an SVG document, and saves the last two. An image
// at scale 1 is a grab of the widget; larger scales and SVG go through RenderChart.
QPixmap ChartPixmap(ChartView& chart) {
    return chart.grab();
}

QImage ChartImage(ChartView& chart, int scale) {
    QImage image = ChartPixmap(chart).toImage();
    if (scale > 1) {
        // Drawn again at the finer grid, not enlarged: lines and glyphs stay sharp.
        const QSize size = chart.viewport()->size();
        image = QImage(size * scale, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter works in the viewport's own units, so the target below
        // keeps the unscaled size although the image has more pixels.
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        RenderChart(chart, painter, QRectF(QPointF(0, 0), size));
    }
    // Dividing by 1000 turns millimetres into metres: for a width of 160 mm, 1600 pixels give 1600
    // / 0.16 = 10000 dots per metre.
    const int dotsPerMetre = qRound(image.width() / (kSvgWidthMillimetres / 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

void RenderChart(ChartView& chart, QPainter& painter, const QRectF& target) {
    chart.render(&painter, target, chart.viewport()->rect());
}

namespace {

// The plotting area in the viewport's coordinates, where the picture's coordinates start.
QRectF PlotArea(ChartView& chart) {
    // The plot area is in the chart item's own coordinates, so it is mapped to the scene first and
    // then to the viewport.
    const QRectF inScene = chart.chart()->mapRectToScene(chart.chart()->plotArea());
    return chart.viewportTransform().mapRect(inScene);
}

}  // namespace

QByteArray ChartSvg(ChartView& chart) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(chart.viewport()->size());
    svg.setViewBox(QRect(QPoint(0, 0), chart.viewport()->size()));
    svg.setTitle(QStringLiteral("Kurvograf"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return {};
    }
    RenderChart(chart, painter, QRectF(svg.viewBox()));
    // Ending the painter completes the document, so it has to happen before the buffer is read.
    if (!painter.end()) {
        return {};
    }
    return FaithfulChartSvg(buffer.data(), PlotArea(chart));
}

void SaveChartImage(ChartView& chart, const std::string& fileName, int scale) {
    if (QString::fromStdString(fileName).endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QByteArray svg = ChartSvg(chart);
        WriteRenderedFile(fileName, [&svg](QIODevice& file) {
            // The empty array that ChartSvg returns on failure would otherwise pass as a complete
            // write of zero bytes.
            return !svg.isEmpty() && file.write(svg) == svg.size();
        });
        return;
    }
    const QImage image = ChartImage(chart, scale);
    WriteRenderedFile(fileName, [&image](QIODevice& file) { return image.save(&file, "PNG"); });
}

}  // namespace kurvo
