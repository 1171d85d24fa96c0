// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Load command against a stand-in window.
#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis_state.h"
#include "core/decimal_separator.h"
#include "core/floating_point_error.h"
#include "io/fake_sample_window.h"
#include "io/file_failure.h"
#include "io/load_command.h"
#include "io/sample_file.h"
#include "io/temporary_files.h"
#include "io/text_lines.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeFileDialogs;
using testing::FakeSampleWindow;
using testing::TemporaryFiles;

// The default text "5" is a number that loads and shows unchanged, so rows a test does not touch
// need no expectation of their own.
Lines Values(int count, const std::string& text = "5") {
    return Lines(count, text);
}

// Compared as a whole, so the leading line break and the four spaces are part of the expected
// message.
const std::string kWrongCount = "\r\n    Некоректна кількість значень у файлі!";

class LoadCommandTest : public ::testing::Test {
  protected:
    // Writes the bytes to a real file, makes it the dialog's answer and runs the command. The
    // window and the state live on between calls in one test, so messages and focused rows pile up
    // unless the test clears them.
    void Load(const std::string& bytes) {
        dialogs.chosen = files.Write("sample.txt", bytes);
        DownloadClick(state, window, dialogs);
    }
    // A typed sample the user would not want to lose.
    void TypeSample() {
        // Fills the whole grid whatever rowCount says, so the rows hidden below a smaller size
        // hold texts too: row 29 gets "29,5".
        for (int r = 0; r < testing::kGridRows; ++r) {
            window.values[static_cast<std::size_t>(r)] = std::to_string(r) + ",5";
        }
    }

    TemporaryFiles files;
    AnalysisState state;
    FakeSampleWindow window;
    // While chosen is unset, the dialog counts as cancelled.
    FakeFileDialogs dialogs;
};

// The grid shows the general format; each line's own text is kept beside it as measured.
TEST_F(LoadCommandTest, NormalisesTheTextsOfTheValuesAndKeepsThemAsMeasured) {
    // Each case gives the line in the file, the text the cell shows and the text kept as measured.
    // The long value has 18 significant digits and is shown rounded to 15, so its end "345678"
    // becomes "346", while the measured text keeps them all.
    const struct {
        const char* line;
        const char* shown;
        const char* measured;
    } cases[] = {
        {"12,50", "12,5", "12,50"},
        {" 7 ", "7", "7"},
        {"1e1", "10", "1e1"},
        {"+5", "5", "+5"},
        {"1,23456789012345678", "1,23456789012346", "1,23456789012345678"},
        {"-0,001", "-0,001", "-0,001"},
        {"1,", "1", "1,"},
        // Written with the other separator: measured with the one in force.
        {"24.00", "24", "24,00"},
    };
    // 25 is an accepted sample size. The cases take the first rows and the rest stay "5" in all
    // three lists.
    Lines lines = Values(25);
    Lines expected = Values(25);
    Lines measured = Values(25);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        lines[i] = cases[i].line;
        expected[i] = cases[i].shown;
        measured[i] = cases[i].measured;
    }
    Load(JoinLines(lines));
    EXPECT_EQ(window.ShownValues(), expected);
    // The measured texts are read through the window row by row, because ShownValues gives only
    // the normalised ones.
    Lines kept;
    for (int r = 0; r < 25; ++r) {
        kept.push_back(window.MeasuredSampleText(r));
    }
    EXPECT_EQ(kept, measured);
    EXPECT_TRUE(window.messages.empty());
}

// The typed sample fills every row first, so a load that wrote only its own 20 rows would leave
// old texts in rows 20 to 49.
TEST_F(LoadCommandTest, ATwentyLineFileShrinksAFiftyRowGrid) {
    TypeSample();
    Load(JoinLines(Values(20)));
    EXPECT_EQ(window.rowCount, 20);
    EXPECT_EQ(window.selectedItem, 0);
    EXPECT_EQ(state.SampleValues.size(), 20u);
    EXPECT_EQ(window.numbers[0], "1");
    EXPECT_EQ(window.numbers[19], "20");
    EXPECT_EQ(window.ShownValues(), Values(20));
    // The rows hidden by the load were emptied with the whole column.
    EXPECT_EQ(window.values[20], "");
    EXPECT_EQ(window.values[49], "");
}

TEST_F(LoadCommandTest, EverySampleSizeSelectsItsItem) {
    // The item index follows from the size: 20 selects item 0, 35 selects (35 - 20) / 5 = 3 and 50
    // selects item 6.
    for (int n = 20; n <= 50; n += 5) {
        // Starts every load from the full grid, not from the size the previous pass left.
        window.rowCount = 50;
        Load(JoinLines(Values(n)));
        EXPECT_EQ(window.rowCount, n);
        EXPECT_EQ(window.selectedItem, (n - 20) / 5);
        EXPECT_EQ(window.numbers[static_cast<std::size_t>(n - 1)], std::to_string(n));
    }
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(LoadCommandTest, AWrongLineCountLeavesTheTypedSample) {
    const Lines fifty = Values(50);
    // The files hold no line at all, 51 lines through one extra break, one line too few or too
    // many, a multiple of five above the largest size, more bytes than a sample may have, and zero
    // bytes only, which end the text before its first line.
    const std::string wrongFiles[] = {
        "",
        JoinLines(fifty) + "\r\n",
        JoinLines(Values(19)),
        JoinLines(Values(21)),
        JoinLines(Values(55)),
        std::string(kMaxSampleFileBytes + 1, '\n'),
        std::string(1000, '\0'),
    };
    // Row count and item are set as a matching pair, (30 - 20) / 5 = 2, and differ from what any
    // load here would choose.
    window.rowCount = 30;
    window.selectedItem = 2;
    TypeSample();
    // Copied after the typing, so the comparison of values below covers the hidden rows as well as
    // the 30 shown.
    const FakeSampleWindow before = window;
    for (const std::string& bytes : wrongFiles) {
        // The window is shared by all passes. Without this the second pass would find two
        // messages.
        window.messages.clear();
        Load(bytes);
        EXPECT_EQ(window.messages, Lines{kWrongCount}) << bytes.size();
        EXPECT_EQ(window.values, before.values);
        EXPECT_EQ(window.rowCount, 30);
        EXPECT_EQ(window.selectedItem, 2);
        EXPECT_EQ(window.numbers, before.numbers);
    }
    // The loop never clears the focused rows, so this one check covers all the loads.
    EXPECT_TRUE(window.focusedRows.empty());
}

TEST_F(LoadCommandTest, TheFirstLineThatIsNoNumberIsReportedAndFocused) {
    Lines lines = Values(20);
    // One line mixes both separators and the other has a space inside. Only the first is reported,
    // but both cells end up empty while the good lines around them load.
    lines[3] = "12,5.1";
    lines[8] = "12 5";
    Load(JoinLines(lines));

    Lines expected = Values(20);
    expected[3] = "";
    expected[8] = "";
    EXPECT_EQ(window.ShownValues(), expected);
    EXPECT_EQ(window.messages, Lines{"Перевірте правильність вводу значення №4\r\n"
                                     "у файлі або введіть його безпосередньо у\r\n"
                                     "комірку."});
    // The message counts lines from 1 and the focus counts rows from 0, so line №4 is row 3.
    EXPECT_EQ(window.focusedRows, std::vector<int>{3});
}

// A plain function, because the separator source is handed over as a function pointer.
char Point() {
    return '.';
}

// A file travels between machines: its values load written with the separator in force.
TEST_F(LoadCommandTest, EitherSeparatorLoadsAsTheRegionalOne) {
    // A single separator of either kind is accepted and rewritten. Two in one line, alike or
    // mixed, make it no number, and its cell stays empty under both settings.
    const struct {
        const char* line;
        const char* underComma;
        const char* underPoint;
    } cases[] = {
        {"12.5", "12,5", "12.5"},  {"12,5", "12,5", "12.5"}, {"-0.001", "-0,001", "-0.001"},
        {" 1.5e1 ", "15", "15"},   {".5", "0,5", "0.5"},     {"7", "7", "7"},
        {"1,2.5", "", ""},         {"1.2.3", "", ""},        {"1,2,3", "", ""},
        {"12.50", "12,5", "12.5"},
    };
    Lines lines = Values(20);
    Lines underComma = Values(20);
    Lines underPoint = Values(20);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        lines[i] = cases[i].line;
        underComma[i] = cases[i].underComma;
        underPoint[i] = cases[i].underPoint;
    }
    Load(JoinLines(lines));
    EXPECT_EQ(window.ShownValues(), underComma);
    // The source is set outside the fixture and outlives the test, so it has to be put back.
    SetDecimalSeparatorSource(&Point);
    Load(JoinLines(lines));
    // Put back before the checks: a failing ASSERT leaves the test at once, and later tests that
    // expect the comma would then run with the point.
    SetDecimalSeparatorSource(nullptr);
    EXPECT_EQ(window.ShownValues(), underPoint);
    // Each time the first line that is no number was named.
    ASSERT_EQ(window.messages.size(), 2u);
    // The first bad case, "1,2.5", stands at index 6, which the message names as №7. Index 1 is
    // the message of the second load.
    EXPECT_NE(window.messages[1].find("№7\r\n"), std::string::npos);
}

TEST_F(LoadCommandTest, RowsHiddenEarlierKeepNoStaleTextsThatMaskABadLine) {
    TypeSample();
    // Hides row 29 while it still holds "29,5" from the typing. If that text survived the load,
    // the bad line "abc" would be covered by a valid number.
    window.rowCount = 20;
    Lines lines = Values(50);
    lines[29] = "abc";
    Load(JoinLines(lines));
    EXPECT_EQ(window.values[29], "");
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].find("№30\r\n"), std::string::npos);
    EXPECT_EQ(window.focusedRows, std::vector<int>{29});
}

TEST_F(LoadCommandTest, BinaryFilesGetAMessage) {
    std::string bytes;
    // Each pass adds a ten-byte line and a break. Forty lines are an accepted size, so the load
    // gets past the line count and fails on the first value.
    for (int i = 0; i < 40; ++i) {
        bytes += std::string("\x01\xFF\x80garbage", 10) + "\n";
    }
    Load(bytes);
    EXPECT_EQ(window.rowCount, 40);
    EXPECT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.focusedRows, std::vector<int>{0});
}

TEST_F(LoadCommandTest, CancellingOrAnUnreadableFileChangesNothing) {
    TypeSample();
    const FakeSampleWindow before = window;
    // No file has been chosen yet, so this first click is the cancelled one.
    DownloadClick(state, window, dialogs);
    EXPECT_EQ(dialogs.shown, 1);

    // An empty name gives the path of the temporary folder itself, which exists but cannot be read
    // as a file.
    const std::string folder = files.Path("");
    dialogs.chosen = folder;
    // Caught by hand because the text of the failure is checked too. ADD_FAILURE reports the case
    // where nothing is thrown.
    try {
        DownloadClick(state, window, dialogs);
        ADD_FAILURE() << "a folder was read";
    } catch (const CommandFailure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Cannot open file \"" + folder + "\". " + SystemErrorText(EISDIR));
    }
    dialogs.chosen = files.Path("missing.txt");
    EXPECT_THROW(DownloadClick(state, window, dialogs), CommandFailure);

    // Checked after the cancelled click and both failed ones, so a change made by any of them
    // shows here.
    EXPECT_EQ(window.values, before.values);
    EXPECT_EQ(window.rowCount, before.rowCount);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(state.SampleValues.empty());
}

}  // namespace
}  // namespace kurvo
