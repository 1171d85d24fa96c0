// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/test_panel_text.h"

#include "core/translated_text.h"

namespace kurvo {

std::string TestPanelText(const TestPanelReading& reading) {
    if (reading.verdict.empty()) {
        return {};
    }
    // The significance level is a fixed caption, painted with the comma whatever the locale.
    return Translated(
        KURVO_TEXT("TestPanel", "α = 0,05, f = %1. X² = %2 %3 X²α = %4: гіпотеза %5"),
        {reading.degrees, reading.chiSquare, reading.sign, reading.critical, reading.verdict});
}

}  // namespace kurvo
