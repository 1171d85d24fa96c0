// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the painted test panel shows, as one sentence a screen reader can speak.

#include <string>

namespace kurvo {

// The texts the panel shows; all UTF-8, as painted or as in their fields.
struct TestPanelReading {
    std::string degrees;    // Edit16, f
    std::string chiSquare;  // Edit14, X²
    std::string critical;   // Edit15, X²α
    std::string sign;       // painted between X² and X²α
    std::string verdict;    // the last word of the verdict
};

// "α = 0,05, f = 4. X² = 2,82 < X²α = 9,49: гіпотеза приймається." — empty while no verdict
// is painted.
std::string TestPanelText(const TestPanelReading& reading);

}  // namespace kurvo
