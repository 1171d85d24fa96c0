// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_grid.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QScrollBar>

#include <memory>

#include "ui/entry/grid_host.h"
#include "ui/entry/sample_cell_validator.h"

namespace kurvo {
namespace {

using SampleGridTest = GridHost;

// CurrentCell gives the column, then the row, both from zero: value cell 21 is (1, 20), one row
// below the last visible one. The grid has not scrolled to it because the focus is still in the
// control before the grid.
TEST_F(SampleGridTest, OpensWithTwentyRowsInViewAndValueCell21Current) {
    EXPECT_EQ(grid_->geometry(), QRect(30, 87, 123, 484));
    EXPECT_EQ(grid_->RowCount(), 50);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 20));
    EXPECT_EQ(grid_->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid_->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid_->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid_->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid_->verticalHeader()->isVisible());
    EXPECT_EQ(grid_->ScrollBarSetting(), SampleGrid::ScrollBars::Both);
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(grid_->NumberText(row), QString::number(row + 1));
    }
    // Exactly twenty rows of 23 pixels and their lines; the two columns fill the width left
    // beside the bar.
    const QWidget* viewport = grid_->viewport();
    // A row is 23 pixels of cell and 1 of line, so twenty take 480; a border of 2 above and below
    // makes the grid's 484.
    EXPECT_EQ(viewport->height(), 20 * 24);
    EXPECT_EQ(viewport->width(), 26 + 76);
    EXPECT_EQ(grid_->rowAt(0), 0);
    // The last pixel, 479, still belongs to row 19.
    EXPECT_EQ(grid_->rowAt(viewport->height() - 1), 19);
}

TEST_F(SampleGridTest, RendersTwentyRowsBetweenItsBorders) {
    grid_->SetScrollBars(SampleGrid::ScrollBars::None);
    const QImage image = grid_->grab().toImage();
    const int border = grid_->frameWidth();
    ASSERT_EQ(border, 2);
    const int x = border + 26 + 40;  // inside the value column
    const QRgb line = image.pixel(x, border + 23);
    const QRgb cell = image.pixel(x, border + 11);
    // Without two different colours the comparisons below would pass on a blank picture.
    ASSERT_NE(line, cell);
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(image.pixel(x, border + 24 * row + 11), cell) << "row " << row;
        EXPECT_EQ(image.pixel(x, border + 24 * row + 23), line) << "row " << row;
    }
    // The vertical lines end each column: 25 and 75 pixels of cell before them.
    EXPECT_EQ(image.pixel(border + 25, border + 5), line);
    EXPECT_EQ(image.pixel(border + 26 + 75, border + 5), line);
}

TEST_F(SampleGridTest, CellFollowsEveryKeystrokeThroughTheFilter) {
    grid_->FocusValueCell(0);
    ASSERT_EQ(QApplication::focusWidget(), Editor());
    Type("-0");
    EXPECT_EQ(grid_->ValueText(0), "-0");
    // After "-0" another zero and the letter are refused, the point is entered as a comma, the
    // comma after it is one separator too many, the 5 is taken and the space refused.
    Type("0a.,5 ");
    EXPECT_EQ(grid_->ValueText(0), "-0,5");
    Type(",-");
    EXPECT_EQ(grid_->ValueText(0), "-0,5");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(grid_->ValueText(0), "-0,");
    Press(Qt::Key_Home);
    // Delete is not judged as typing; it takes away the minus in front of the caret.
    Press(Qt::Key_Delete);
    EXPECT_EQ(grid_->ValueText(0), "0,");
    // Pasting is no typing: the filter does not judge it, yet the cell follows it too.
    QApplication::clipboard()->setText("7a");
    // The caret is still at the start, so the text lands before "0,".
    Editor()->paste();
    EXPECT_EQ(grid_->ValueText(0), "7a0,");
}

// The editor's own "Paste" entry, as the context menu offers it.
void PasteFromContextMenu(QLineEdit& editor) {
    // The caller owns the menu that Qt creates here.
    std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // Only the start is compared, as the shortcut may follow the name.
        if (action->text().startsWith("&Paste")) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no paste entry";
}

// Whatever counts as a break, the rest is dropped: "1\r2" pasted before "9" gives "19", and a text
// that begins with a break adds nothing. A zero character and U+2028 cut the text as well.
TEST_F(SampleGridTest, PastedTextIsCutAtItsFirstLineBreak) {
    // The text with the zero character is given its length, 3, as it would otherwise end there.
    // Its literal is in two pieces so that the 6 is not read as part of the escape.
    const struct {
        QString cell;
        int caret;
        QString pasted;
        QString result;
    } cases[] = {
        {"", 0, "12,5\n13,1\n14,0\n", "12,5"},
        {"", 0, "12,5\r\n13", "12,5"},
        {"9", 0, "1\r2", "19"},
        {"9", 1, "\n5", "9"},
        {"7", 1,
         QString::fromUtf16(u"5\0"
                            u"6",
                            3),
         "75"},
        {"", 0, QString::fromUtf16(u"3\u20284"), "3"},
    };
    for (const bool fromMenu : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pasted.toStdString());
            grid_->SetValueText(2, c.cell);
            grid_->FocusValueCell(2);
            Editor()->setCursorPosition(c.caret);
            QApplication::clipboard()->setText(c.pasted);
            if (fromMenu) {
                PasteFromContextMenu(*Editor());
            } else {
                // Shift+Insert is the key that pastes here; Ctrl+V does nothing in the grid.
                Press(Qt::Key_Insert, Qt::ShiftModifier);
            }
            EXPECT_EQ(grid_->ValueText(2), c.result);
            EXPECT_EQ(Editor()->text(), c.result);
        }
    }
}

// Over ten million characters are pasted after "12". The two already there count towards the
// limit, so the paste may add kMaxSampleCellLength - 2, and the 7 typed next finds no room.
TEST_F(SampleGridTest, AFloodOfPastedTextIsCutToTheCellsLength) {
    grid_->FocusValueCell(0);
    Type("12");
    QApplication::clipboard()->setText(QString(10 << 20, u'5'));
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid_->ValueText(0), "12" + QString(kMaxSampleCellLength - 2, u'5'));
    Type("7");
    EXPECT_EQ(grid_->ValueText(0).size(), kMaxSampleCellLength);
}

// The filter looks at the text in the cell, not at what would remain after the selection is
// replaced. So "-" is refused because of the "5", while "7" is accepted and takes its place.
TEST_F(SampleGridTest, MinusIsRefusedInAFilledCellEvenWhenItsTextIsSelected) {
    grid_->SetValueText(3, "5");
    grid_->FocusValueCell(3);
    Editor()->selectAll();
    Type("-");
    EXPECT_EQ(grid_->ValueText(3), "5");
    EXPECT_EQ(Editor()->text(), "5");
    Type("7");
    EXPECT_EQ(grid_->ValueText(3), "7");
}

TEST_F(SampleGridTest, EnterEscapeAndClipboardKeysDoNothing) {
    QApplication::clipboard()->setText("12");
    grid_->SetValueText(4, "3");
    grid_->FocusValueCell(4);
    // With the caret at the end and nothing selected, a paste that got through would show as
    // "312".
    Editor()->end(false);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Press(key);
    }
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid_->ValueText(4), "3");
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 4));
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

TEST_F(SampleGridTest, ArrowsMoveBetweenValueCellsAndTheEditorFollows) {
    grid_->SetValueText(7, "8");
    grid_->FocusValueCell(6);
    Press(Qt::Key_Down);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 7));
    EXPECT_EQ(Editor()->text(), "8");
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    // Left must not lead into the number column: the Up after it still lands in column 1.
    Press(Qt::Key_Left);
    Press(Qt::Key_Up);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 6));
    EXPECT_TRUE(Editor()->geometry().intersects(grid_->visualRect(grid_->currentIndex())));
}

TEST_F(SampleGridTest, TabEntersTheCellAndLeavesTheGrid) {
    // The focus starts in the control before the grid, where the fixture put it.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 20));
    // The cell the focus lands in is brought into view.
    EXPECT_GT(grid_->verticalScrollBar()->value(), 0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after_);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before_);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 20));
}

TEST_F(SampleGridTest, ClicksChooseValueCellsOnly) {
    grid_->FocusValueCell(2);
    const QRect number = grid_->visualRect(grid_->model()->index(5, 0));
    // A click on a number leaves the earlier value cell current.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, number.center());
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 2));
    const QRect value = grid_->visualRect(grid_->model()->index(5, 1));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, value.center());
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 5));
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

TEST_F(SampleGridTest, NumberCellNeverLooksChosenEvenWithTheFocusOnIt) {
    grid_->FocusValueCell(0);
    grid_->SelectNumberOrigin();
    ASSERT_EQ(grid_->CurrentCell(), QPoint(0, 0));
    ASSERT_TRUE(grid_->hasFocus());
    const QImage image = grid_->viewport()->grab().toImage();
    // The same spot in the number cells of rows 0 and 1, which lie 24 pixels apart; a highlight on
    // the current one would make them differ.
    EXPECT_EQ(image.pixel(3, 3), image.pixel(3, 24 + 3));
}

// EmptyValues clears only the rows in use. With 25 of them, row 24 loses its text, while row 30
// still holds "60" once all fifty are back.
TEST_F(SampleGridTest, HiddenRowsKeepTheirTexts) {
    for (int row = 0; row < 50; ++row) {
        grid_->SetValueText(row, QString::number(row * 2));
    }
    grid_->SetRowCount(25);
    EXPECT_EQ(grid_->model()->rowCount(), 25);
    grid_->EmptyValues();
    grid_->SetRowCount(50);
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(grid_->ValueText(row), row < 25 ? QString() : QString::number(row * 2));
    }
}

TEST_F(SampleGridTest, EditorShowsTextsWrittenIntoTheCurrentCell) {
    grid_->FocusValueCell(9);
    // The editor is already open on this cell, so it has to take over texts that were not typed
    // into it.
    grid_->SetValueText(9, "4,5");
    EXPECT_EQ(Editor()->text(), "4,5");
    grid_->EmptyValues();
    EXPECT_EQ(Editor()->text(), "");
}

TEST_F(SampleGridTest, NumberOriginHidesTheEditorUntilTheGridIsEntered) {
    grid_->SelectNumberOrigin();
    EXPECT_EQ(grid_->CurrentCell(), QPoint(0, 0));
    EXPECT_TRUE(Editor()->isHidden());
    // Entering from the number cell moves to the value cell of the same row, where the editor
    // appears again.
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 0));
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

// Row counts are brought into 20 to 50: 7 becomes 20 and 1000 becomes 50. Writing to a row outside
// the grid changes nothing, reading one gives an empty text, and a request to focus row 99 still
// ends in the editor.
TEST_F(SampleGridTest, OutOfRangeRequestsAreHarmless) {
    grid_->SetRowCount(7);
    EXPECT_EQ(grid_->RowCount(), 20);
    grid_->SetRowCount(1000);
    EXPECT_EQ(grid_->RowCount(), 50);
    grid_->SetValueText(-1, "1");
    grid_->SetValueText(50, "1");
    EXPECT_EQ(grid_->ValueText(-1), "");
    EXPECT_EQ(grid_->ValueText(50), "");
    grid_->FocusValueCell(99);
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

}  // namespace
}  // namespace kurvo
