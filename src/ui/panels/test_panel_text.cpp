// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/test_panel_text.h"

namespace kurvo {

std::string TestPanelText(const TestPanelReading& reading) {
    if (reading.verdict.empty()) {
        return {};
    }
    // The significance level is a fixed caption, painted with the comma whatever the locale.
    return "α = 0,05, f = " + reading.degrees + ". X² = " + reading.chiSquare + " " + reading.sign +
           " X²α = " + reading.critical + ": гіпотеза " + reading.verdict;
}

}  // namespace kurvo
