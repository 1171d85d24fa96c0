// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding and line splitting of sample file bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/text_decoding.h"
#include "io/text_lines.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;

// Takes unsigned values so that bytes such as 0xFF can be listed without a cast. Where char is
// signed, they would be a narrowing error in a braced list of char.
std::string Bytes(std::initializer_list<unsigned char> values) {
    return {values.begin(), values.end()};
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ from the other names.
struct TextCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// GoogleTest finds this by its name and argument type and prints the case name where it would
// otherwise dump the bytes of the structure.
void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.name;
}

class SampleTextTest : public ::testing::TestWithParam<TextCase> {};

// Decoding comes first, because in UTF-16 a break is two bytes wide and splitting the raw bytes
// would cut characters apart.
TEST_P(SampleTextTest, DecodesAndSplits) {
    EXPECT_EQ(SplitLines(DecodeText(GetParam().bytes)), GetParam().lines);
}

// A break ends a line and does not start another, so "1\n" is one line, while a second break adds
// an empty one. In the surrogate pair, 0xD83D and 0xDE00 join into the single character U+1F600. A
// surrogate without its partner, or an odd last byte, becomes U+FFFD and the text around it is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Variants, SampleTextTest,
    ::testing::Values(
        TextCase{"CrLf", "1\r\n2,5\r\n", {"1", "2,5"}}, TextCase{"Lf", "1\n2,5\n", {"1", "2,5"}},
        TextCase{"LoneCr", "1\r2,5\r", {"1", "2,5"}},
        TextCase{"Mixed", "1\r\n2\n3\r4", {"1", "2", "3", "4"}},
        TextCase{"NoFinalBreak", "1\r\n2,5", {"1", "2,5"}},
        TextCase{"LfCrIsTwoBreaks", "1\n\r2\n", {"1", "", "2"}},
        TextCase{"EmptyLinesCount", "\r\n1\r\n\r\n", {"", "1", ""}},
        TextCase{"OneBlankLineTooMany", "1\r\n2\r\n\r\n", {"1", "2", ""}},
        TextCase{"Empty", "", {}}, TextCase{"OnlyABreak", "\r\n", {""}},
        TextCase{"Utf8Mark",
                 "\xEF\xBB\xBF"
                 "1\r\n2,5\r\n",
                 {"1", "2,5"}},
        TextCase{"Utf8MarkAlone", "\xEF\xBB\xBF", {}},
        TextCase{"Utf16LittleEndian",
                 Bytes({0xFF, 0xFE, '1', 0, '\r', 0, '\n', 0, '2', 0, ',', 0, '5', 0}),
                 {"1", "2,5"}},
        TextCase{"Utf16BigEndian",
                 Bytes({0xFE, 0xFF, 0, '1', 0, '\n', 0, '-', 0, '3', 0, '\n'}),
                 {"1", "-3"}},
        TextCase{"Utf16Cyrillic", Bytes({0xFF, 0xFE, 0x16, 0x04, '\n', 0}), {"Ж"}},
        TextCase{"Utf16SurrogatePair", Bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), {"😀"}},
        TextCase{"Utf16UnpairedSurrogates",
                 Bytes({0xFF, 0xFE, 0x00, 0xD8, '1', 0, 0x00, 0xDC, '\n', 0, 0x00, 0xD8}),
                 {"\uFFFD1\uFFFD", "\uFFFD"}},
        TextCase{"Utf16OddLastByte", Bytes({0xFF, 0xFE, '7', 0, '8'}), {"7\uFFFD"}},
        TextCase{"NulEndsText", std::string("1\r\n2\0\r\n3\r\n", 9), {"1", "2"}},
        TextCase{"Utf16NulEndsText", Bytes({0xFF, 0xFE, '1', 0, '\n', 0, 0, 0, '2', 0}), {"1"}},
        TextCase{"BytesWithoutMarkKeptAsTheyAre", "\xD0\x96\xFF\r\n", {"\xD0\x96\xFF"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The last line gets its break too, so splitting the result gives the same number of lines. An
// empty list gives no bytes, not a lone break.
TEST(JoinLinesTest, EndsEveryLineWithCrLfAndKeepsTextsUnchanged) {
    EXPECT_EQ(JoinLines({"-", "1,", " 7 ", "Ж"}), "-\r\n1,\r\n 7 \r\nЖ\r\n");
    EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace kurvo
