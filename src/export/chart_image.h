// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart as a picture: on the clipboard, or in a PNG or SVG file.

#include <QByteArray>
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

// The chart as an SVG document that every viewer shows alike, 160 mm wide; empty when it could
// not be made.
QByteArray ChartSvg(ChartView& chart);

// An SVG file when `fileName` ends in ".svg" (any case), otherwise a PNG file; written whole or
// not at all, as WriteRenderedFile does. Throws CommandFailure when the file cannot be written.
// A PNG has `scale` times the screen's pixels each way and the resolution that prints it 160 mm
// wide.
void SaveChartImage(ChartView& chart, const std::string& fileName, int scale = 1);

}  // namespace kurvo
