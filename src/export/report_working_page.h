// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's page of working: the interval table behind X², its p-value and notes, and the
// second opinion's figures with its Q–Q plot, for a teacher who checks the result by hand.

#include "core/calculation_record.h"

class QPainter;

namespace kurvo {

// Paints the page on the painter's current page, A4 in points.
void PaintWorkingPage(QPainter& painter, const CalculationRecord& record);

}  // namespace kurvo
