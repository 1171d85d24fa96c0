#include "export/chart_image.h"

#include <QBuffer>
#include <QChart>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_view.h"
#include "export/atomic_file.h"
#include "export/faithful_svg.h"

namespace kurvo {

QPixmap ChartPixmap(ChartView& chart) {
    return chart.grab();
}

void RenderChart(ChartView& chart, QPainter& painter, const QRectF& target) {
    chart.render(&painter, target, chart.viewport()->rect());
}

namespace {

// The plotting area in the viewport's coordinates, where the picture's coordinates start.
QRectF PlotArea(ChartView& chart) {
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
    if (!painter.end()) {
        return {};
    }
    return FaithfulChartSvg(buffer.data(), PlotArea(chart));
}

void SaveChartImage(ChartView& chart, const QString& path) {
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QByteArray svg = ChartSvg(chart);
        WriteFileAtomically(path, [&svg](QIODevice& file) {
            return !svg.isEmpty() && file.write(svg) == svg.size();
        });
        return;
    }
    const QPixmap pixmap = ChartPixmap(chart);
    WriteFileAtomically(path, [&pixmap](QIODevice& file) { return pixmap.save(&file, "PNG"); });
}

}  // namespace kurvo
