// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ui/panels/: the painted parameter and test panels with their captions and value fields.
//
// The parameter and test panels at the right edge of the main window: captions, painted
// canvases, value fields and the transparent carriers of their tool tips.

#include <array>

#include "core/analysis_window.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace kurvo {

class PanelCanvas;
class TestPanel;

struct ResultPanels {
    QLabel* parameterCaption = nullptr;      // Label1
    PanelCanvas* parameterPanel = nullptr;   // Image1
    QLabel* testCaption = nullptr;           // Label3
    TestPanel* testPanel = nullptr;          // Image2
    std::array<QLineEdit*, 16> fields{};     // Edit1..Edit16
    std::array<QWidget*, 17> tipCarriers{};  // Image3..Image19

    QLineEdit* Field(ResultField field) const { return fields[static_cast<int>(field) - 1]; }
    QWidget* TipCarrier(int imageNumber) const { return tipCarriers[imageNumber - 3]; }
};

// Creates the widgets on `parent` (the main window's client area) at their window positions,
// fields above the carriers and a later carrier above an earlier one; paints nothing. The fields
// are chained Edit1 -> ... -> Edit13 -> Edit14 -> Edit15 -> Edit16 in the tab order.
ResultPanels CreateResultPanels(QWidget* parent);

// Gives Label3 its four-line caption and sizes it to the text.
void SetTestPanelCaption(QLabel& label);

}  // namespace kurvo
