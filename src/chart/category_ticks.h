// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Qt Charts category axis used only for its labels: round ticks in our own number format.

#include "chart/axis_range.h"

class QCategoryAxis;

namespace kurvo {

// Shows `range` (made drawable) on `axis` with round ticks labelled with `decimalSeparator`;
// the labels are rebuilt only when they change.
void ShowRoundTicks(QCategoryAxis& axis, AxisRange range, char decimalSeparator);

}  // namespace kurvo
