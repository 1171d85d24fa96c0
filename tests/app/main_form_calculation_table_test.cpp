// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Таблиця розрахунку" on the real window: made on first use, opened from the results menu and
// by Ctrl+T, following each calculation, empty after a stopped one and after Clear.

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>

#include "calculation_table/calculation_table_window.h"
#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

// Drives the calculation table window together with the main form that owns it: how it is opened
// and closed, what it shows after each command, and what Ctrl+C puts on the clipboard. The helpers
// look the window and its tables up by object name on every call, because the window does not
// exist until it is first opened. Control passes back and forth between two windows, so a test
// activates the one that is to receive the next keys. Calculate fills the tables, a stopped
// calculation or Clear empties them, and an edited sample keeps them in view but marks them stale
// and blocks copying.
class CalculationTableTest : public MainFormTest {
  protected:
    // Null until the window is first opened; Table() and Row() therefore need it opened
    // beforehand.
    CalculationTableWindow* Window() const {
        return form_->findChild<CalculationTableWindow*>(QStringLiteral("CalculationTableWindow"));
    }
    QTableWidget* Table(const char* name) const {
        return Window()->findChild<QTableWidget*>(QString::fromLatin1(name));
    }
    // The texts of one row from left to right. Every cell of the row must have an item, as the
    // pointer is used directly.
    QStringList Row(const char* table, int row) const {
        QStringList texts;
        for (int column = 0; column < Table(table)->columnCount(); ++column) {
            texts.append(Table(table)->item(row, column)->text());
        }
        return texts;
    }
    // The key goes to the native window of the form, so it takes the path of a real shortcut. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void OpenWithKeys() const {
        QTest::keyClick(form_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return Window() != nullptr && Window()->isVisible(); }));
    }
};

TEST_F(CalculationTableTest, MadeOnFirstUseAndOpenedFromTheResultsMenu) {
    EXPECT_EQ(Window(), nullptr);
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");

    QWidget* panel = Control(QStringLiteral("Image1"));
    // The event is sent to the native window, so the point inside the panel is first mapped to the
    // form's coordinates.
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                      panel->mapTo(form_.get(), QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* open = menu->actions().last();
    EXPECT_EQ(open->text(), QStringLiteral("&Таблиця розрахунку"));
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    // Triggering the action from code does not dismiss the popup as a click on it would, so it is
    // closed by hand.
    menu->close();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Таблиця розрахунку"));

    // Six intervals and a closing row that carries the sum X².
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 7);
    // Interval 0 to 5 with midpoint 2,5 and frequency 4: 4 / 30 = 0,1333; |2,5 - 15,83| / 8,5 =
    // 1,57; the normal density there is 0,1163; times 5 / 8,5 it gives 0,0684; times 30 it gives
    // 2,052; and (4 - 2,052)² / 2,052 is about 1,848. The last figure comes from unrounded steps.
    EXPECT_EQ(Row("IntervalTable", 0), (QStringList{"1", "0", "5", "2,5", "4", "0,1333", "1,57",
                                                    "0,1163", "0,0684", "2,052", "1,848"}));
    EXPECT_EQ(Row("IntervalTable", 6).last(), QStringLiteral("X² = 6,65"));
    // This p agrees with the verdict by critical value: 0,0838 is above 0,05 just as 6,65 is below
    // 7,81.
    EXPECT_TRUE(Window()
                    ->findChild<QLabel*>(QStringLiteral("TableNotes"))
                    ->text()
                    .startsWith(QStringLiteral("p = P(χ² ≥ X²) при f = 3: 0,08380.\n")));
    EXPECT_EQ(Row("OpinionTable", 8),
              (QStringList{"Критерій Шапіро–Вілка", "W = 0,9575; p = 0,2662"}));
    EXPECT_FALSE(Table("IntervalTable")->accessibleName().isEmpty());
}

TEST_F(CalculationTableTest, FollowsEachCalculationAndEmptiesWhenThereIsNone) {
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    OpenWithKeys();
    // Nothing calculated yet: the window says what it waits for.
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 0);
    // isVisibleTo asks whether the label is shown within its window, whatever the state of the
    // window itself.
    EXPECT_TRUE(Window()->findChild<QLabel*>(QStringLiteral("EmptyNote"))->isVisibleTo(Window()));

    Click("Calculate");
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 7);
    EXPECT_EQ(Table("OpinionTable")->rowCount(), 9);

    // Ctrl+C in the window copies the table, its notes and the second opinion as TSV.
    ASSERT_TRUE(Activate(Window()));
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(Window()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("№\tНижня межа\tВерхня межа\t")));
    EXPECT_TRUE(copied.contains(QStringLiteral("\n1\t0\t5\t2,5\t4\t0,1333\t1,57\t")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("Критерій Шапіро–Вілка\tW = 0,9575; p = 0,2662\n")));
    ASSERT_TRUE(Activate(form_.get()));

    // Twenty equal values stop the calculation: the table empties.
    TypeValues(0, QStringList(20, QStringLiteral("10")));
    // The grid still has 30 rows, the last ten with 21 to 30; the smaller size takes them out of
    // the sample and leaves only equal values.
    ChooseSize(QStringLiteral("20"));
    Click("Calculate");
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 0);
    EXPECT_EQ(Table("OpinionTable")->rowCount(), 0);
    EXPECT_TRUE(Window()->findChild<QLabel*>(QStringLiteral("EmptyNote"))->isVisibleTo(Window()));

    TypeValues(0, Numbers(1, 20));
    Click("Calculate");
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 7);
    Click("Clear");
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 0);
}

TEST_F(CalculationTableTest, LiesOnTheScreenAndClosesByKey) {
    OpenWithKeys();
    const QRect available = Window()->screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, which must fit on the screen too.
    EXPECT_TRUE(available.contains(Window()->frameGeometry()))
        << Window()->frameGeometry().width() << "x" << Window()->frameGeometry().height();
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Each key closes the window, so it is shown again for the next one. Closing only hides
        // it: the same object is still found afterwards.
        Window()->show();
        ASSERT_TRUE(Activate(Window()));
        QTest::keySequence(Window()->windowHandle(), key);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Window()->isVisible(); }))
            << key.toString().toStdString();
    }
}

TEST_F(CalculationTableTest, AChangedSampleIsSaidAtTheTopAndNothingStaleIsCopied) {
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    OpenWithKeys();
    // Looked up once and used to the end, so the label has to outlive the recalculation.
    auto* stale = Window()->findChild<QLabel*>(QStringLiteral("StaleNote"));
    EXPECT_FALSE(stale->isVisibleTo(Window()));

    ASSERT_TRUE(Activate(form_.get()));
    // Row 3 held 4, so this is a real change of the sample that was calculated.
    TypeValues(3, {QStringLiteral("7")});
    EXPECT_TRUE(stale->isVisibleTo(Window()));
    const QString reason =
        QStringLiteral("Дані змінено після розрахунку: виконайте «Розрахувати» ще раз.");
    EXPECT_EQ(stale->text(), reason);
    // The table of the last calculation stays in view under the note.
    EXPECT_EQ(Table("IntervalTable")->rowCount(), 7);

    ASSERT_TRUE(Activate(Window()));
    // A known text on the clipboard shows whether the refused copy leaves it untouched.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(Window()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(QToolTip::isVisible());
    // The refusal gives the same reason as the note at the top of the window.
    EXPECT_EQ(QToolTip::text(), reason);
    QToolTip::hideText();

    ASSERT_TRUE(Activate(form_.get()));
    Click("Calculate");
    EXPECT_FALSE(stale->isVisibleTo(Window()));
    ASSERT_TRUE(Activate(Window()));
    QTest::keyClick(Window()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // Once recalculated, the table can be copied again, and its header replaces the text kept
    // before.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("№\t")));
}

}  // namespace
}  // namespace kurvo::testing
