// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// chart/: the chart over Qt Charts, the plotting of the results on it and their smoothing.
//
// Chart1: the chart of the main window with its five series, over Qt Charts.

#include <QChartView>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "chart/axis_range.h"
#include "chart/chart_operations.h"
#include "chart/series_store.h"

class QCategoryAxis;
class QLineSeries;

namespace kurvo {

// The chart's smallest texts (axis labels and marks), in its pixels.
inline constexpr int kChartSmallestTextPixels = 11;

class ChartView : public QChartView, public ChartOperations {
    Q_OBJECT

  public:
    // fontFamily: the family the window's texts use (Tahoma, or its stand-in).
    ChartView(QWidget* parent, const QString& fontFamily);
    // fonts: the window's font at a pixel height.
    ChartView(QWidget* parent, std::function<QFont(int pixels)> fonts);

    void Clear(int series) override;
    void AddXY(int series, double x, double y) override;
    void AddXYs(int series, const std::vector<ChartPoint>& points) override;
    void SetTitle(int series, const std::string& title) override;
    void SetShowInLegend(int series, bool shown) override;
    void SetActive(int series, bool active) override;
    void SetSeries4DataSource() override;
    void CheckDataSource() override;
    void SetBottomAxisAutomatic(bool automaticMinimum, bool automaticMaximum) override;
    void SetBottomAxisRange(double minimum, double maximum) override;
    void SetLeftAxisTitle(const std::string& title) override;

    // The font its texts are set in, at a height in pixels. Setting another lays the chart out
    // anew in it: paper takes a family with the notation the window's font lacks.
    const std::function<QFont(int pixels)>& Fonts() const { return fonts_; }
    void SetFonts(std::function<QFont(int pixels)> fonts);

    const std::vector<ChartPoint>& Points(int series) const { return store_.Points(series); }
    // The labels of Series1's points, in x order, as they are drawn.
    QStringList MarkTexts() const;

  protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetUpChart();
    void SetUpAxes();
    void SetUpSeries();
    void SetUpLegend();
    void ApplyFonts();
    // The line of a drawn series, or null for Series2 and Series5, which are never drawn.
    QLineSeries* Line(int series) const;
    void SyncLine(int series);
    void UpdateLegend();
    // Ranges from the active series (the never-drawn ones included), labels in our separator.
    void UpdateAxes();
    // The left axis' data range with room for the widest pen at both ends.
    void ApplyLeftRange();
    // The accessible description: title, coordinates and the experimental points.
    void Describe();

    std::function<QFont(int pixels)> fonts_;
    SeriesStore store_;
    std::array<QLineSeries*, kSeriesCount> lines_{};
    std::array<bool, kSeriesCount> active_{true, true, true, true, true};
    std::array<bool, kSeriesCount> shownInLegend_{true, false, true, true, false};
    // Category axes only for the labels: each tick's text is ours, the axes stay numeric.
    QCategoryAxis* bottomAxis_ = nullptr;
    QCategoryAxis* leftAxis_ = nullptr;
    AxisRange leftData_;
    bool bottomAutomaticMinimum_ = true;
    bool bottomAutomaticMaximum_ = true;
    AxisRange bottomBounds_;
    char separator_ = ',';
};

}  // namespace kurvo
