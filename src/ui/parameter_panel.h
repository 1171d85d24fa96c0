#pragma once
// The symbols, signs and units of the thirteen distribution parameters, painted on Image1.

namespace kurvo {

class PanelCanvas;

// Paints the whole parameter panel; the value fields lie over it, between symbol and unit.
void DrawParameterPanel(PanelCanvas& canvas);

}  // namespace kurvo
