// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/chart_image.h"

#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_view.h"
#include "export/rendered_file.h"

namespace kurvo {

QPixmap ChartPixmap(ChartView& chart) {
    return chart.grab();
}

void RenderChart(ChartView& chart, QPainter& painter, const QRectF& target) {
    chart.render(&painter, target, chart.viewport()->rect());
}

void SaveChartImage(ChartView& chart, const std::string& fileName) {
    if (QString::fromStdString(fileName).endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        WriteRenderedFile(fileName, [&chart](QIODevice& file) {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(chart.viewport()->size());
            svg.setViewBox(QRect(QPoint(0, 0), chart.viewport()->size()));
            svg.setTitle(QStringLiteral("Kurvograf"));
            QPainter painter;
            if (!painter.begin(&svg)) {
                return false;
            }
            RenderChart(chart, painter, QRectF(svg.viewBox()));
            return painter.end();
        });
        return;
    }
    const QPixmap pixmap = ChartPixmap(chart);
    WriteRenderedFile(fileName, [&pixmap](QIODevice& file) { return pixmap.save(&file, "PNG"); });
}

}  // namespace kurvo
