// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart as a picture: on the clipboard, in a PNG or SVG file, or drawn into a report.

#include <QPixmap>
#include <QRectF>
#include <string>

class QPainter;

namespace kurvo {

class ChartView;

// The chart as shown, legend and marks included, at its screen's device pixel ratio.
QPixmap ChartPixmap(ChartView& chart);

// Draws the chart scaled into `target` as vector graphics where the painter's device keeps them.
void RenderChart(ChartView& chart, QPainter& painter, const QRectF& target);

// An SVG file when `fileName` ends in ".svg" (any case), otherwise a PNG file; written whole or
// not at all, as WriteRenderedFile does. Throws CommandFailure when the file cannot be written.
void SaveChartImage(ChartView& chart, const std::string& fileName);

}  // namespace kurvo
