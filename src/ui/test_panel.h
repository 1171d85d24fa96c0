#pragma once
// The captions of Pearson's test painted on Image2, and the verdict painted over them.

#include <string>
#include <vector>

#include "ui/panel_canvas.h"

namespace kurvo {

// The pieces in painting order, placed by the text widths measured on `canvas`.
std::vector<PanelPiece> TestPanelPieces(const PanelCanvas& canvas);

// Paints the empty test panel; leaves Tahoma 11 pt, the panel-coloured brush and the grey pen
// for the verdict painted later.
void DrawTestPanel(PanelCanvas& canvas);

// The relation sign or the verdict word (UTF-8), opaque at (x, y) in the canvas's current font.
void DrawTestPanelText(PanelCanvas& canvas, int x, int y, const std::string& text);

}  // namespace kurvo
