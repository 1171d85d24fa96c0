// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's page of working: the interval table behind X², its p-value and notes, and the
// second opinion's figures, for a teacher who checks the result by hand.

#include <QFont>
#include <functional>

#include "core/calculation_record.h"

class QPainter;

namespace kurvo {

// The report's font at a size in points, bold or not.
using ReportFonts = std::function<QFont(qreal points, bool bold)>;

// Paints the page on the painter's current page, A4 in points, inside `margin` on every side.
void PaintWorkingPage(QPainter& painter, const CalculationRecord& record, qreal margin,
                      const ReportFonts& fonts);

}  // namespace kurvo
