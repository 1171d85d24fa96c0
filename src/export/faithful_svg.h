// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart's SVG as Qt writes it, made to look the same in every viewer: its texts become the
// outlines of the glyphs the window draws them with (a viewer without that font would set them
// in another, wider one, and neighbouring texts would run into each other), the series are
// clipped to the plotting area as on screen, and the picture gets a physical size that fits a
// page's text column.

#include <QByteArray>
#include <QRectF>

namespace kurvo {

// The widest text column of an A4 page the picture must fit, in millimetres.
inline constexpr double kSvgWidthMillimetres = 160;

// `svg`: what QSvgGenerator wrote; `plotArea`: the plotting area in the picture's coordinates,
// where the series are drawn (their groups are translated to its top left). Each text keeps its
// words as the title of its outline, for search and screen readers.
QByteArray FaithfulChartSvg(const QByteArray& svg, const QRectF& plotArea);

}  // namespace kurvo
