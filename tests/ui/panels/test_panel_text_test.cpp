// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/test_panel_text.h"

#include <gtest/gtest.h>

namespace kurvo {
namespace {

TEST(TestPanelText, SaysWhatThePanelShowsAndNothingBeforeAVerdict) {
    const struct {
        TestPanelReading reading;
        const char* text;
    } cases[] = {
        {{"", "", "", "", ""}, ""},
        // The fields of an earlier run without a painted verdict: the panel shows no verdict.
        {{"4", "0,58", "9,49", "<", ""}, ""},
        {{"4", "0,58", "9,49", "<", "приймається."},
         "α = 0,05, f = 4. X² = 0,58 < X²α = 9,49: гіпотеза приймається."},
        {{"3", "7,81", "7,81", "=", "приймається."},
         "α = 0,05, f = 3. X² = 7,81 = X²α = 7,81: гіпотеза приймається."},
        {{"4", "∞", "9.49", ">", "відкидається."},
         "α = 0,05, f = 4. X² = ∞ > X²α = 9.49: гіпотеза відкидається."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TestPanelText(c.reading), c.text);
    }
}

}  // namespace
}  // namespace kurvo
