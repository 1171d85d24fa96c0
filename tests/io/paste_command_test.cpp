// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text pasted into the value column, against a stand-in window.
#include "io/paste_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "io/fake_sample_window.h"
#include "io/sample_file.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeSampleWindow;

// Line i reads "i,5", so the text found in a cell tells which line of the column landed there.
std::string Column(int count, const std::string& lineEnd = "\n") {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += std::to_string(i) + ",5" + lineEnd;
    }
    return text;
}

class PasteCommandTest : public ::testing::Test {
  protected:
    // Tests that loop over cases call this again to reset the grid. It does not clear messages or
    // focused rows. The texts "0t", "1t" and so on are no numbers, so a cell the paste left alone
    // is easy to tell from a pasted one.
    void SetUp() override {
        window.rowCount = 20;
        window.selectedItem = 0;
        state.SampleValues.resize(20);
        for (std::size_t r = 0; r < window.values.size(); ++r) {
            window.values[r] = std::to_string(r) + "t";
        }
    }
    // A returned text is left for the cell editor to insert. An empty optional means the command
    // dealt with the paste itself, by filling cells or by refusing the text.
    std::optional<std::string> Paste(int row, const std::string& text) {
        return PasteSampleText(state, window, row, text);
    }

    AnalysisState state;
    FakeSampleWindow window;
};

TEST_F(PasteCommandTest, OneLineOfTextIsTheCellEditors) {
    const FakeSampleWindow before = window;
    // The line comes back without its final break but otherwise as it was: "24.86" keeps its point
    // and "abc" is not refused, since a single line is neither checked nor normalised here.
    const std::pair<const char*, const char*> textAndLine[] = {
        {"", ""},       {"24.86", "24.86"}, {"24,86\n", "24,86"}, {"24,86\r\n", "24,86"},
        {"abc", "abc"}, {"\n", ""},
    };
    for (const auto& [text, line] : textAndLine) {
        EXPECT_EQ(Paste(3, text), line) << text;
    }
    EXPECT_EQ(window.values, before.values);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(PasteCommandTest, ColumnFillsTheCellsFromTheCurrentOneDown) {
    // A single line with a tab in it, "4\t5", is treated as a spreadsheet row: it fills a cell and
    // is not returned to the editor.
    const struct {
        const char* text;
        Lines values;
        Lines measured;  // as the lines wrote them
    } cases[] = {
        {"1\n2\n3", {"1", "2", "3"}, {"1", "2", "3"}},
        {"1\r\n2.5\r\n-3,25\r\n", {"1", "2,5", "-3,25"}, {"1", "2,5", "-3,25"}},
        {"1\r2\r3\r", {"1", "2", "3"}, {"1", "2", "3"}},
        // Rows of a spreadsheet: the first cell of each.
        {"12.50\tx\ty\n7\t8\n", {"12,5", "7"}, {"12,50", "7"}},
        {"4\t5", {"4"}, {"4"}},
        {"24,00\n 1e1\n", {"24", "10"}, {"24,00", "1e1"}},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(Paste(5, c.text), std::nullopt) << c.text;
        // Takes as many cells from row 5 down as the case expects values.
        const Lines pasted(window.values.begin() + 5, window.values.begin() + 5 + c.values.size());
        EXPECT_EQ(pasted, c.values) << c.text;
        for (std::size_t i = 0; i < c.measured.size(); ++i) {
            EXPECT_EQ(window.MeasuredSampleText(5 + static_cast<int>(i)), c.measured[i]) << c.text;
        }
        // The cells just above and just below the pasted ones must keep their texts. After three
        // values these are rows 4 and 8, still "4t" and "8t".
        EXPECT_EQ(window.values[4], "4t");
        EXPECT_EQ(window.values[5 + c.values.size()], std::to_string(5 + c.values.size()) + "t");
        EXPECT_EQ(window.rowCount, 20);
        EXPECT_TRUE(window.messages.empty());
    }
}

TEST_F(PasteCommandTest, SizeGrowsToTheSmallestThatHoldsTheColumn) {
    // The size needed is the starting row plus the number of lines, rounded up to a multiple of
    // five: 18 + 3 = 21 gives 25. 10 + 2 = 12 leaves the size at 20, the smallest there is.
    const struct {
        int row;
        int lines;
        int size;
    } cases[] = {{0, 20, 20}, {0, 21, 25}, {0, 50, 50}, {18, 3, 25}, {19, 31, 50}, {10, 2, 20}};
    for (const auto& c : cases) {
        SetUp();
        Paste(c.row, Column(c.lines));
        EXPECT_EQ(window.rowCount, c.size) << c.row << " " << c.lines;
        EXPECT_EQ(window.selectedItem, (c.size - 20) / 5);
        EXPECT_EQ(state.SampleValues.size(), static_cast<std::size_t>(c.size));
        EXPECT_EQ(window.numbers[static_cast<std::size_t>(c.size - 1)], std::to_string(c.size));
        // The last line goes to row + lines - 1. For the case {18, 3, 25} that is row 20, which
        // must hold "3,5".
        EXPECT_EQ(window.values[static_cast<std::size_t>(c.row + c.lines - 1)],
                  std::to_string(c.lines) + ",5");
    }
}

TEST_F(PasteCommandTest, BadTextIsRefusedWholeNamingItsFirstBadLine) {
    // One line more than the largest grid holds, even when pasted from row 0.
    const std::string fiftyOne = Column(51);
    std::string binary = "1\n";
    binary.append("\x01\xff\x80zz\n3\n");
    std::string badFirst = "x\n";
    badFirst.append(fiftyOne);
    const struct {
        int row;
        std::string text;
        std::string message;
    } cases[] = {
        {0, fiftyOne,
         "Рядок №51 вставленого тексту\r\nне вміщується в 50 рядків таблиці.\r\nТаблицю не "
         "змінено."},
        {30, Column(21),
         "Рядок №21 вставленого тексту\r\nне вміщується в 50 рядків таблиці."
         "\r\nТаблицю не змінено."},
        {0, "1\n1,2.5\n3\n", "Рядок №2 вставленого тексту\r\nне є числом.\r\nТаблицю не змінено."},
        {0, "1\n\n3\n", "Рядок №2 вставленого тексту\r\nне є числом.\r\nТаблицю не змінено."},
        {0, binary, "Рядок №2 вставленого тексту\r\nне є числом.\r\nТаблицю не змінено."},
        {0, std::string("5\0", 2),
         "Рядок №1 вставленого тексту\r\nне є числом.\r\nТаблицю не "
         "змінено."},
        {0, std::string("1\n2\0003\n", 7),
         "Рядок №2 вставленого тексту\r\nне є числом.\r\nТаблицю не змінено."},
        // A bad line before the last row is named, not the overflow.
        {0, badFirst, "Рядок №1 вставленого тексту\r\nне є числом.\r\nТаблицю не змінено."},
        {0, std::string(kMaxSampleFileBytes + 1, '7'),
         "\r\n    Вставлений текст завеликий!\r\n    Таблицю не змінено."},
        {0, Column(10 * 1024 * 1024 / 5),
         "\r\n    Вставлений текст завеликий!\r\n    Таблицю не змінено."},
    };
    for (const auto& c : cases) {
        SetUp();
        const FakeSampleWindow before = window;
        // SetUp leaves these two lists alone, so they are emptied here for each case.
        window.messages.clear();
        window.focusedRows.clear();
        EXPECT_EQ(Paste(c.row, c.text), std::nullopt);
        // The case is named by its first 40 characters only, since some of these texts are huge.
        EXPECT_EQ(window.messages, Lines{c.message}) << c.text.substr(0, 40);
        // The focus stays on the row where the paste began, even when the message names a later
        // line.
        EXPECT_EQ(window.focusedRows, std::vector<int>{c.row});
        EXPECT_EQ(window.values, before.values);
        EXPECT_EQ(window.rowCount, 20);
        EXPECT_EQ(window.selectedItem, 0);
        EXPECT_EQ(state.SampleValues.size(), 20u);
    }
}

char Point() {
    return '.';
}

TEST_F(PasteCommandTest, ValuesAreWrittenWithTheRegionalSeparator) {
    // Set for the whole process, so it is put back right after the paste and before the check.
    SetDecimalSeparatorSource(&Point);
    Paste(0, "24,86\n24.86\n-0,5\n");
    SetDecimalSeparatorSource(nullptr);
    // The comma, the point and the negative value all end up with the separator in force,
    // whichever one the text used.
    EXPECT_EQ(Lines(window.values.begin(), window.values.begin() + 3),
              (Lines{"24.86", "24.86", "-0.5"}));
}

}  // namespace
}  // namespace kurvo
