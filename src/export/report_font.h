// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one family every page of a report is set in, the chart's texts on paper included: one with
// the exercise's notation (α, χ, φ, x̄, m′), which the window's Tahoma lacks.

#include <QFont>

namespace kurvo {

// The report's font at a size in points, bold or not. On first use the family is registered
// from Debian's fonts-dejavu-core files when the system's font configuration lacks it.
QFont ReportFont(qreal points, bool bold = false);
// The same family at a height in pixels, for the chart drawn onto paper.
QFont ReportFontPixels(int pixels);

}  // namespace kurvo
