// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The charts drawn onto a page: laid out for the place they get there, white around the plot as
// paper is, set in the report's font, and no text smaller than can be read.

#include <QRectF>

#include "core/second_opinion.h"

class QPainter;

namespace kurvo {

class ChartView;

// Draws the chart into `target` (in points) as vector graphics where the painter's device keeps
// them, laid out at the target's proportions; the chart is given back its own size, fonts and
// look afterwards.
void RenderChartForPaper(ChartView& chart, QPainter& painter, const QRectF& target);

// Draws the normal Q–Q plot of `opinion` into `target` (in points) in the same way.
void RenderQuantilePlotForPaper(const SecondOpinion& opinion, QPainter& painter,
                                const QRectF& target);

}  // namespace kurvo
