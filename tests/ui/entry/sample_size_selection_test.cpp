// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_size_selection.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QSignalSpy>

#include "ui/entry/grid_host.h"
#include "ui/entry/sample_size_selector.h"

namespace kurvo {
namespace {

// Tests what choosing a sample size does to the grid and to the value vector. List index 0 stands
// for 20 rows, and index 6, the last one, for 50.
class SizeSelectionTest : public GridHost {
  protected:
    // Writes all 50 rows whatever the argument, so text left by an earlier case is blanked:
    // Fill(29) puts 1 to 29 in rows 0 to 28 and empties rows 29 to 49.
    void Fill(int rows) {
        for (int row = 0; row < 50; ++row) {
            grid_->SetValueText(row, row < rows ? QString::number(row + 1) : QString());
        }
    }
    void Select(int index) {
        ComboBox1Select(*grid_, index, values_);
        // The bars follow a changed range once the event loop has run.
        QTest::qWait(20);
    }
    bool VerticalBarShown() const { return grid_->verticalScrollBar()->isVisible(); }

    // Starts with 3 entries, a length the list does not offer, so a size of 20 or 50 shows that
    // the selection resized it.
    std::vector<double> values_ = std::vector<double>(3, 1.0);
};

TEST_F(SizeSelectionTest, FullSampleDropsTheBarsAndKeepsHiddenRows) {
    Fill(50);
    Select(0);
    EXPECT_EQ(grid_->RowCount(), 20);
    EXPECT_EQ(values_.size(), 20u);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(0, 0));
    EXPECT_EQ(QApplication::focusWidget(), before_);
    EXPECT_EQ(grid_->ScrollBarSetting(), SampleGrid::ScrollBars::None);
    EXPECT_FALSE(VerticalBarShown());

    // Growing again shows that the cut to 20 rows hid rows 20 to 49 without erasing their text.
    Select(6);
    EXPECT_EQ(grid_->RowCount(), 50);
    EXPECT_EQ(values_.size(), 50u);
    EXPECT_EQ(grid_->ScrollBarSetting(), SampleGrid::ScrollBars::Vertical);
    EXPECT_TRUE(VerticalBarShown());
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(grid_->ValueText(row), QString::number(row + 1));
        EXPECT_EQ(grid_->NumberText(row), QString::number(row + 1));
    }
}

TEST_F(SizeSelectionTest, StopsAtTheFirstEmptyCell) {
    struct Case {
        int filled;
        int index;
        int focusRow;
    };
    // Index 2 gives 30 rows and 29 are filled, so the first empty cell is in row 29, counted from
    // zero. With nothing filled it is row 0.
    for (const Case c : {Case{29, 2, 29}, Case{0, 1, 0}, Case{44, 6, 44}}) {
        Fill(c.filled);
        // Takes the focus back to before_, so that finding it in the editor proves this pass moved
        // it.
        before_->setFocus();
        Select(c.index);
        EXPECT_EQ(grid_->CurrentCell(), QPoint(1, c.focusRow)) << c.filled;
        EXPECT_EQ(QApplication::focusWidget(), Editor()) << c.filled;
        EXPECT_TRUE(grid_->visualRect(grid_->currentIndex()).intersects(grid_->viewport()->rect()));
        EXPECT_EQ(grid_->ScrollBarSetting(), SampleGrid::ScrollBars::Both);
    }
}

TEST_F(SizeSelectionTest, RowsThatDoNotFitAlwaysGetAVerticalBar) {
    Fill(20);
    Select(0);
    ASSERT_FALSE(VerticalBarShown());
    Select(2);
    EXPECT_EQ(grid_->CurrentCell(), QPoint(1, 20));
    EXPECT_EQ(grid_->ScrollBarSetting(), SampleGrid::ScrollBars::Vertical);
    EXPECT_TRUE(VerticalBarShown());
}

TEST_F(SizeSelectionTest, TypedCharactersLeaveTheSelectorAlone) {
    SampleSizeSelector selector(&window_);
    selector.show();
    selector.setFocus();
    QSignalSpy chosen(&selector, &QComboBox::activated);
    // The digits begin items such as 20 and 30, which a combo box by default jumps to when it
    // searches by keyboard.
    QTest::keyClicks(&selector, "2034a ");
    EXPECT_EQ(selector.currentText(), "50");
    // Nor in the open list, whose highlight would otherwise jump to the item they begin.
    selector.showPopup();
    QTest::keyClicks(selector.view(), "2034a ");
    EXPECT_EQ(selector.view()->currentIndex().data().toString(), "50");
    // Escape closes the list without a choice, so the activated signal must still not have fired.
    QTest::keyClick(selector.view(), Qt::Key_Escape);
    EXPECT_EQ(selector.currentText(), "50");
    EXPECT_EQ(chosen.count(), 0);
    QStringList items;
    for (int index = 0; index < selector.count(); ++index) {
        items << selector.itemText(index);
    }
    EXPECT_EQ(items.join(' '), "20 25 30 35 40 45 50");
}

}  // namespace
}  // namespace kurvo
