// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What may be printed of a user's text on a terminal.
#include "core/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvo {
namespace {

TEST(VisibleTextTest, ControlsAndStrayBytesAreShownAsEscapes) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Іваненко, КМ-21", "Іваненко, КМ-21"},
        {"\x1B[31mRED", "\\x1B[31mRED"},
        {"a\tb\nc\rd", "a\\x09b\\x0Ac\\x0Dd"},
        {"del\x7F", "del\\x7F"},
        {"c1\xC2\x9B"
         "2J",
         "c1\\xC2\\x9B2J"},
        {"\xC2\xA0no-break", "\xC2\xA0no-break"},
        {"bad\xFF\xE0.txt", "bad\\xFF\\xE0.txt"},
        {"cut\xD0", "cut\\xD0"},
        {std::string("nul\0end", 7), "nul\\x00end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace kurvo
