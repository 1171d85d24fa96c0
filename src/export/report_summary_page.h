// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's first page: who and when, the sample, the thirteen parameters, Pearson's test
// with its verdict, and the chart in the room that is left.

#include <QDateTime>

#include "core/calculation_record.h"

class QPainter;

namespace kurvo {

class ChartView;

// Paints the page on the painter's current page, A4 in points; the chart shows the record's
// calculation.
void PaintSummaryPage(QPainter& painter, const CalculationRecord& record, ChartView& chart,
                      const QDateTime& when);

}  // namespace kurvo
