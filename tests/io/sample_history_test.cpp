// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo of whole-sample changes, against a stand-in window.
#include "io/sample_history.h"

#include <gtest/gtest.h>

#include "io/clear_command.h"
#include "io/fake_sample_window.h"
#include "io/paste_command.h"

namespace kurvo {
namespace {

using testing::FakeSampleWindow;

class SampleHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A typed sample of 20 with values hidden beyond it, as a smaller size leaves them.
        for (std::size_t r = 0; r < window.values.size(); ++r) {
            window.values[r] = std::to_string(r) + ",5";
        }
        window.rowCount = 20;
        window.selectedItem = 0;
        window.identification = "Ivanenko, KM-21";
        state.SampleValues.resize(20);
    }
    void Paste(int row, const std::string& text) {
        history.Record(window, [&] { PasteSampleText(state, window, row, text); });
    }
    SampleEntry Entry() const { return TakeSampleEntry(window); }

    AnalysisState state;
    FakeSampleWindow window;
    SampleHistory history;
};

TEST_F(SampleHistoryTest, UndoBringsBackTheExactEntryAndRedoTheChange) {
    const SampleEntry typed = Entry();
    std::string column;
    for (int i = 0; i < 30; ++i) {
        column += "7\n";
    }
    Paste(10, column);
    ASSERT_EQ(window.rowCount, 40);
    const SampleEntry pasted = Entry();
    history.Record(window, [&] { ClearClick(state, window); });
    ASSERT_EQ(window.identification, "");

    history.Undo(state, window);
    EXPECT_EQ(Entry(), pasted);
    history.Undo(state, window);
    EXPECT_EQ(Entry(), typed);
    EXPECT_EQ(window.selectedItem, 0);
    EXPECT_EQ(state.SampleValues.size(), 20u);
    EXPECT_FALSE(history.CanUndo());
    history.Undo(state, window);
    EXPECT_EQ(Entry(), typed);

    history.Redo(state, window);
    EXPECT_EQ(Entry(), pasted);
    EXPECT_EQ(window.selectedItem, 4);
    EXPECT_EQ(window.numbers[39], "40");
    EXPECT_EQ(state.SampleValues.size(), 40u);
    history.Redo(state, window);
    EXPECT_EQ(window.identification, "");
    EXPECT_FALSE(history.CanRedo());
}

// A Load of "24,00" shows "24"; undoing and redoing it brings back the line as measured too.
TEST_F(SampleHistoryTest, RedoBringsBackTheValuesAsMeasured) {
    Paste(0, "24,00\n25,10\n");
    ASSERT_EQ(window.values[0], "24");
    const SampleEntry pasted = Entry();
    history.Undo(state, window);
    EXPECT_EQ(window.MeasuredSampleText(0), "0,5");
    history.Redo(state, window);
    EXPECT_EQ(Entry(), pasted);
    EXPECT_EQ(window.MeasuredSampleText(0), "24,00");
    EXPECT_EQ(window.MeasuredSampleText(1), "25,10");
}

TEST_F(SampleHistoryTest, NothingChangedIsNothingToUndo) {
    Paste(0, "1\nx\n");
    history.Record(window, [] {});
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(SampleHistoryTest, TypingAfterAnUndoneChangeIsKeptForRedo) {
    const SampleEntry typed = Entry();
    Paste(0, "1\n2\n");
    history.Undo(state, window);
    window.values[5] = "99";
    const SampleEntry retyped = Entry();
    // A new change forgets the redo.
    Paste(0, "3\n4\n");
    EXPECT_FALSE(history.CanRedo());
    history.Undo(state, window);
    EXPECT_EQ(Entry(), retyped);
    history.Redo(state, window);
    window.values[7] = "typed after";
    const SampleEntry typedAfter = Entry();
    history.Undo(state, window);
    history.Redo(state, window);
    EXPECT_EQ(Entry(), typedAfter);
    EXPECT_NE(Entry(), typed);
}

TEST_F(SampleHistoryTest, TypingIsAStepOfItsOwnForEachCellAndTheIdentification) {
    history.Follow(window);
    const SampleEntry typed = Entry();
    Paste(0, "1\n2\n3\n4\n5\n6\n7\n");
    const SampleEntry pasted = Entry();
    // Keys typed into one cell, then into the identification, as the window reports them.
    const auto type = [this](std::string& text, const std::string& keys) {
        for (const char key : keys) {
            text += key;
            history.Follow(window);
        }
    };
    window.values[6].clear();
    history.Follow(window);
    type(window.values[6], "77");
    const SampleEntry typedIntoRowSix = Entry();
    type(window.identification, ", group 2");
    // Typed in and taken out again: a step that changes nothing, passed over.
    history.EndTyping();
    type(window.values[8], "5");
    window.values[8] = "8,5";
    history.Follow(window);

    history.Undo(state, window);
    EXPECT_EQ(Entry(), typedIntoRowSix);
    history.Undo(state, window);
    EXPECT_EQ(Entry(), pasted);
    history.Undo(state, window);
    EXPECT_EQ(Entry(), typed);

    // The typing comes back with the paste, and stays when a later paste is undone.
    history.Redo(state, window);
    history.Redo(state, window);
    EXPECT_EQ(Entry(), typedIntoRowSix);
    Paste(20, "9\n9\n");
    history.Undo(state, window);
    EXPECT_EQ(Entry(), typedIntoRowSix);
}

TEST_F(SampleHistoryTest, KeepsTheLatestHundredChanges) {
    for (int i = 0; i < 105; ++i) {
        Paste(0, std::to_string(i) + "\n0\n");
    }
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo(state, window);
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(window.values[0], "4");
}

}  // namespace
}  // namespace kurvo
