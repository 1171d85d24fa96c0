// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart as a picture: on the clipboard, or in a PNG or SVG file.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <string>

class QPainter;

namespace kurvo {

class ChartView;

// The chart as shown, legend and marks included, at its screen's device pixel ratio.
QPixmap ChartPixmap(ChartView& chart);

// How many times the screen's pixels each way a picture for print has.
inline constexpr int kPrintImageScale = 2;

// The chart drawn anew at `scale` times its pixels each way (as shown when 1), with the
// resolution that prints it 160 mm wide.
QImage ChartImage(ChartView& chart, int scale);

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
