// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_excerpt.h"

#include <gtest/gtest.h>

#include <string>

#include "core/floating_point_error.h"

namespace kurvo {
namespace {

// Checks that long texts are shortened by characters, not bytes, first through ExcerptHead and
// ExcerptTail directly and then through the message of FloatingPointError::NotANumber. Times
// builds inputs of an exact length around the limit.
std::string Times(int count, const std::string& piece) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(TextExcerpt, LongTextsAreCutAtWholeCharacters) {
    // The limit counts kept characters, and the ellipsis comes on top: eight stay whole, nine
    // become eight plus "…". Each Cyrillic letter here takes two bytes in UTF-8, so a cut at eight
    // bytes would keep only four "ї".
    const struct {
        std::string text;
        std::string head;
        std::string tail;
    } cases[] = {
        {"", "", ""},
        {"12,5", "12,5", "12,5"},
        {Times(4, "ab"), Times(4, "ab"), Times(4, "ab")},
        {Times(5, "ab"), Times(4, "ab") + "…", "…" + Times(4, "ab")},
        {Times(9, "ї"), Times(8, "ї") + "…", "…" + Times(8, "ї")},
        {"ґ" + Times(8, "1") + "є", "ґ" + Times(7, "1") + "…", "…" + Times(7, "1") + "є"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExcerptHead(c.text, 8), c.head);
        EXPECT_EQ(ExcerptTail(c.text, 8), c.tail);
    }
}

// Built in steps: chained operator+ on a literal trips a false g++ 12 -Wrestrict alarm.
std::string NotANumberText(const std::string& excerpt) {
    std::string text = "'";
    text += excerpt;
    text += "' is not a valid floating point value";
    return text;
}

TEST(TextExcerpt, TheNotANumberMessageQuotesAnExcerptOfALongText) {
    // Sixty digits are quoted whole, while 32768 keep their first sixty and gain the ellipsis.
    EXPECT_STREQ(FloatingPointError::NotANumber(Times(60, "5")).what(),
                 NotANumberText(Times(60, "5")).c_str());
    EXPECT_STREQ(FloatingPointError::NotANumber(Times(32768, "5")).what(),
                 NotANumberText(Times(60, "5") + "…").c_str());
}

}  // namespace
}  // namespace kurvo
