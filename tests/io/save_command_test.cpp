// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Save command against a stand-in window, and a sample's way through a file and back.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/analysis_state.h"
#include "core/floating_point_error.h"
#include "io/fake_sample_window.h"
#include "io/file_failure.h"
#include "io/load_command.h"
#include "io/save_command.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeFileDialogs;
using testing::FakeSampleWindow;
using testing::TemporaryFiles;

class SaveCommandTest : public ::testing::Test {
  protected:
    // Row r holds "r+1,25", so a line in the saved file tells which row it came from. Rows beyond
    // rowCount are not touched.
    void Fill(int rowCount) {
        window.rowCount = rowCount;
        for (int r = 0; r < rowCount; ++r) {
            window.values[static_cast<std::size_t>(r)] = std::to_string(r + 1) + ",25";
        }
    }

    TemporaryFiles files;
    FakeSampleWindow window;
    FakeFileDialogs dialogs;
};

TEST_F(SaveCommandTest, AnEmptyCellIsReportedBeforeAnyDialog) {
    Fill(20);
    // Two cells are emptied to show that only the first is reported. The message counts from 1 and
    // the focus from 0, so row 6 is cell #7.
    window.values[6].clear();
    window.values[8].clear();
    dialogs.chosen = files.Path("data.txt");
    SaveClick(window, dialogs);
    EXPECT_EQ(window.messages, Lines{"\r\n             Комірка #7 не заповнена!"});
    EXPECT_EQ(window.focusedRows, std::vector<int>{6});
    EXPECT_EQ(dialogs.shown, 0);
    // The file was never written, and reading a missing file gives an empty text here.
    EXPECT_EQ(TemporaryFiles::Read(*dialogs.chosen), "");
}

TEST_F(SaveCommandTest, OnlyTheShownRowsAreWritten) {
    Fill(50);
    // Rows 20 to 49 keep their texts but are hidden, so a save that went by filled cells would
    // write all 50.
    window.rowCount = 20;
    // Longer than the new content, so any part of the old file left behind would change the size
    // checked below.
    dialogs.chosen = files.Write("data.txt", std::string(2000, 'x'));
    SaveClick(window, dialogs);
    EXPECT_EQ(dialogs.defaultExtension, "txt");
    const std::string bytes = TemporaryFiles::Read(*dialogs.chosen);
    EXPECT_EQ(bytes.substr(0, 14), "1,25\r\n2,25\r\n3,");
    EXPECT_EQ(bytes.substr(bytes.size() - 14), "19,25\r\n20,25\r\n");
    // Rows 1 to 9 take 6 bytes each with their line break and rows 10 to 20 take 7, so 54 + 77 =
    // 131 bytes.
    EXPECT_EQ(bytes.size(), 9 * 6 + 11 * 7u);
}

TEST_F(SaveCommandTest, CancellingWritesNothingAndAFailedCreateIsReported) {
    Fill(20);
    // No path has been chosen yet, so the dialog is shown once and counts as cancelled.
    SaveClick(window, dialogs);
    EXPECT_EQ(dialogs.shown, 1);

    const std::string path = files.Path("missing/data.txt");
    dialogs.chosen = path;
    try {
        SaveClick(window, dialogs);
        ADD_FAILURE() << "a file was created in a missing folder";
    } catch (const CommandFailure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Cannot create file \"" + path + "\". " + SystemErrorText(ENOENT));
    }
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(SaveCommandTest, ASavedSampleLoadsBackLineForLine) {
    // 25 texts, an accepted size. Some are not in the form a load shows, such as "12,50", "1," and
    // "05", to tell apart what saving keeps and what loading normalises.
    const Lines typed = {"12,50", "-3", "1,", "0",  "-0,5", "7",  "05", "3,25", "10",
                         "11",    "12", "13", "14", "15",   "16", "17", "18",   "19",
                         "20",    "21", "22", "23", "24",   "25", "1,5"};
    window.rowCount = 25;
    std::copy(typed.begin(), typed.end(), window.values.begin());
    dialogs.chosen = files.Path("data.txt");
    SaveClick(window, dialogs);

    // Saving writes each text exactly as typed, followed by CR LF.
    std::string expectedBytes;
    for (const std::string& text : typed) {
        expectedBytes += text + "\r\n";
    }
    EXPECT_EQ(TemporaryFiles::Read(*dialogs.chosen), expectedBytes);

    // A fresh window, so everything it shows must have come from the file and not from the typing.
    FakeSampleWindow loaded;
    AnalysisState state;
    // The dialog still answers with the path that was just saved.
    DownloadClick(state, loaded, dialogs);
    Lines expected = typed;
    // Only these three texts change on the way back: the trailing zero, the bare separator and the
    // leading zero are dropped.
    expected[0] = "12,5";
    expected[2] = "1";
    expected[6] = "5";
    EXPECT_EQ(loaded.rowCount, 25);
    EXPECT_EQ(loaded.selectedItem, 1);
    EXPECT_EQ(state.SampleValues.size(), 25u);
    EXPECT_EQ(loaded.ShownValues(), expected);
    EXPECT_TRUE(loaded.messages.empty());
}

}  // namespace
}  // namespace kurvo
