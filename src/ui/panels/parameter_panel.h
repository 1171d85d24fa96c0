// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The symbols, signs and units of the thirteen distribution parameters, painted on Image1.

#include <vector>

#include "ui/panels/panel_canvas.h"

namespace kurvo {

// The pieces in painting order, placed by the text widths measured on `canvas`.
std::vector<PanelPiece> ParameterPanelPieces(const PanelCanvas& canvas);

// Paints the whole parameter panel; the value fields lie over it, between symbol and unit.
void DrawParameterPanel(PanelCanvas& canvas);

}  // namespace kurvo
