// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved SVG as other programs show it: librsvg, on a machine that may lack the window's
// font, must draw what the window draws.

#include <QChart>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/main_form_fixture.h"
#include "export/chart_image.h"
#include "io/temporary_files.h"

namespace kurvo::testing {
namespace {

class ChartSvgTest : public MainFormTest {
  protected:
    // One value far below and one far above the rest: the experimental curve's ends lie
    // outside the bottom axis's mean ± 3 S, so the plot must be clipped.
    void CalculateWithOutliers() {
        QStringList values{QStringLiteral("10")};
        for (int i = 0; i < 18; ++i) {
            values.append(QStringLiteral("25"));
        }
        values.append(QStringLiteral("40"));
        EnterSample(QStringLiteral("20"), values);
        Click("Calculate");
        ASSERT_TRUE(modals_.records.empty());
    }

    QRectF PlotArea() const {
        QChart* chart = Chart()->chart();
        return Chart()->viewportTransform().mapRect(chart->mapRectToScene(chart->plotArea()));
    }

    // Pixels drawn in a series colour: strongly red, blue or violet, not grey or black.
    static bool SeriesColoured(QColor c) { return c.hsvSaturation() > 128 && c.value() > 64; }

    static int SeriesPixels(const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += SeriesColoured(image.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(ChartSvgTest, FitsATextColumnAndClipsTheSeriesToThePlottingArea) {
    CalculateWithOutliers();
    const QString svg = QString::fromUtf8(ChartSvg(*Chart()));
    const QRegularExpressionMatch width =
        QRegularExpression(QStringLiteral(R"re(<svg[^>]* width="([0-9.]+)mm")re")).match(svg);
    ASSERT_TRUE(width.hasMatch()) << svg.left(400).toStdString();
    EXPECT_LE(width.captured(1).toDouble(), 160.0);
    EXPECT_GE(width.captured(1).toDouble(), 150.0);

    const QRectF plot = PlotArea();
    const QRegularExpressionMatch clip =
        QRegularExpression(QStringLiteral(R"re(<clipPath id="([^"]+)"><rect x="0" y="0" )re"
                                          R"re(width="([0-9.]+)" height="([0-9.]+)")re"))
            .match(svg);
    ASSERT_TRUE(clip.hasMatch());
    EXPECT_NEAR(clip.captured(2).toDouble(), plot.width(), 0.01);
    EXPECT_NEAR(clip.captured(3).toDouble(), plot.height(), 0.01);
    // Every series line (red, blue, violet strokes in the plot) is under the clip.
    const QRegularExpression seriesGroup(
        QStringLiteral(R"re(<g [^>]*stroke="#(ff0000|0000ff|400080)"[^>]*>\s*<(polyline|path))re"));
    int groups = 0;
    for (auto it = seriesGroup.globalMatch(svg); it.hasNext(); ++groups) {
        const QString group = it.next().captured(0);
        EXPECT_TRUE(
            group.contains(QStringLiteral("clip-path=\"url(#%1)\"").arg(clip.captured(1))) ||
            !group.contains(QStringLiteral("matrix(1,0,0,1,%1,").arg(plot.left(), 0, 'g', 6)))
            << group.toStdString();
    }
    EXPECT_GT(groups, 0);
}

TEST_F(ChartSvgTest, LibrsvgDrawsWhatTheWindowDrawsWithNothingOfTheSeriesOutsideThePlot) {
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty()) {
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    }
    CalculateWithOutliers();
    TemporaryFiles files;
    const QString svgPath = QString::fromStdString(files.Path("chart.svg"));
    const QString pngPath = QString::fromStdString(files.Path("chart.png"));
    SaveChartImage(*Chart(), QFile::encodeName(svgPath).toStdString());
    const QSize size = Chart()->viewport()->size();
    QProcess convert;
    // No font configuration at all: librsvg must not need the window's font.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"),
                       QString::fromStdString(files.Path("missing-fonts.conf")));
    convert.setProcessEnvironment(environment);
    convert.start(rsvg, {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                         QString::number(size.height()), QStringLiteral("-o"), pngPath, svgPath});
    ASSERT_TRUE(convert.waitForFinished(30000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    const QImage rendered = QImage(pngPath).convertToFormat(QImage::Format_RGB32);
    const QImage window =
        Chart()->grab().toImage().scaled(size).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.size(), size);

    // Left and right of the plotting area, beside it: axis labels and titles only.
    const QRect plot = PlotArea().toAlignedRect();
    const int pen = 4;
    const QRect left(0, plot.top(), plot.left() - pen, plot.height());
    const QRect right(plot.right() + pen, plot.top(), size.width() - plot.right() - pen,
                      plot.height());
    EXPECT_EQ(SeriesPixels(window, left) + SeriesPixels(window, right), 0);
    EXPECT_EQ(SeriesPixels(rendered, left), 0);
    EXPECT_EQ(SeriesPixels(rendered, right), 0);
    EXPECT_GT(SeriesPixels(rendered, plot), 0);

    // The same picture: texts where the window has them (none wider, none overlapping), lines
    // alike up to their anti-aliased edges.
    int differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = rendered.pixelColor(x, y);
            const QColor b = window.pixelColor(x, y);
            const int difference =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
            differing += difference > 128 ? 1 : 0;
        }
    }
    EXPECT_LT(differing, size.width() * size.height() / 100)
        << differing << " of " << size.width() * size.height() << " pixels differ";
}

}  // namespace
}  // namespace kurvo::testing
