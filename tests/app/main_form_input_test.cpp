// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse, wheel and keys on the real window, from the state a user meets: nothing chosen, the
// focus in the identification field.

#include <QImage>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include "core/decimal_separator.h"
#include "io/temporary_files.h"
#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

// SetDecimalSeparatorSource takes the address of a function and not a character, so each separator
// needs a small function of its own.
char Point() {
    return '.';
}
char Comma() {
    return ',';
}

class MainFormInputTest : public MainFormTest {
  protected:
    // The source is set through a free function and outlives the window. Left in place, the comma
    // of the last separator case would still be in force in the next test.
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }

    // Column 1 holds the values, column 0 the row numbers. visualRect answers in viewport
    // coordinates and moves with the scroll bar, so the centre is worked out anew for each click
    // and must not be kept across scrolling.
    QPoint ValueCellCentre(int row) const {
        return Grid()->visualRect(Grid()->model()->index(row, 1)).center();
    }
    void ClickValueCell(int row) const {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, ValueCellCentre(row));
    }

    // Wheel notches over the middle of `target`, delivered as the platform delivers them;
    // positive notches turn the wheel away from the user.
    static void Wheel(QWidget* target, int notches) {
        const QPointF centre = QRectF(target->rect()).center();
        // One event of 120 units goes out for each notch, not one large turn: -10 sends ten events
        // of -120, and 0 sends none.
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(),
                              QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            QApplication::sendEvent(target, &wheel);
            QApplication::processEvents();
        }
    }

    // The number cell of `row` as painted, to compare with its neighbours.
    QImage NumberCellImage(int row) const {
        // The cell has to be in view, for grab paints only what the viewport shows at its present
        // scroll position.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, 0));
        return Grid()->viewport()->grab(cell.adjusted(0, 0, -1, -1)).toImage();
    }
    // The two cells hold different numbers, so whole images would never be equal. One pixel near
    // the corner stands for the background instead. The grid is left scrolled to the top.
    void ExpectNumberCellsLookAlike(const char* when) const {
        Grid()->verticalScrollBar()->setValue(0);
        EXPECT_EQ(NumberCellImage(0).pixel(2, 2), NumberCellImage(1).pixel(2, 2)) << when;
    }

    TemporaryFiles files_;
};

TEST_F(MainFormInputTest, ClickChoosesTheValueCellUnderThePointer) {
    ASSERT_EQ(QApplication::focusWidget(), Identification());
    for (const int row : {0, 6}) {
        // Both clicks have to come from outside the grid; after the first round the focus would
        // otherwise still be in it.
        Identification()->setFocus(Qt::MouseFocusReason);
        ClickValueCell(row);
        // CurrentCell gives the column as x and the row as y.
        EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, row));
        Type(QStringLiteral("12"));
        EXPECT_EQ(Grid()->ValueText(row), "12") << row;
        EXPECT_EQ(Grid()->verticalScrollBar()->value(), 0) << row;
    }
    // Exactly rows 0 and 6 may hold text, so a digit that landed in another row is caught too.
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(Grid()->ValueText(row).isEmpty(), row != 0 && row != 6) << row;
    }

    // The wheel scrolls the unfocused grid to its last twenty rows; a click on row 39 takes it.
    Grid()->SetValueText(8, QStringLiteral("9"));
    Identification()->setFocus(Qt::MouseFocusReason);
    Wheel(Grid()->viewport(), -10);
    // 50 rows less the 20 in view make 30 the highest scroll value.
    ASSERT_EQ(Grid()->verticalScrollBar()->value(), 30);
    ASSERT_EQ(QApplication::focusWidget(), Identification());
    ClickValueCell(38);
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 38));
    EXPECT_EQ(Grid()->verticalScrollBar()->value(), 30);
    Type(QStringLiteral("7"));
    EXPECT_EQ(Grid()->ValueText(38), "7");
    // With the grid unscrolled, row 8 lies where row 38 does now (38 - 30). A click that left the
    // scrolling out of account would have changed this 9.
    EXPECT_EQ(Grid()->ValueText(8), "9");

    // Tab still brings the current cell into view.
    Identification()->setFocus(Qt::MouseFocusReason);
    Grid()->verticalScrollBar()->setValue(0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 38));
    // With 20 rows in view, row 38 shows only when the top row is at least 38 - 19 = 19.
    EXPECT_GT(Grid()->verticalScrollBar()->value(), 18);
}

TEST_F(MainFormInputTest, EitherSeparatorKeyAndTheKeypadTypeTheRegionalSeparator) {
    struct Case {
        char separator;
        const char* keys;
        const char* cell;
    };
    // Either key gives the separator in force. A second one is dropped, so "1.2.3" becomes "1.23",
    // and one with no digit before it is refused, so "-.5" becomes "-5".
    for (const Case c :
         {Case{'.', "12.5", "12.5"}, Case{'.', "24,86", "24.86"}, Case{'.', "1.2.3", "1.23"},
          Case{'.', "1,2.3", "1.23"}, Case{',', "12,5", "12,5"}, Case{',', "24.86", "24,86"},
          Case{',', ".5", "5"}, Case{',', "-.5", "-5"}}) {
        SetDecimalSeparatorSource(c.separator == '.' ? &Point : &Comma);
        ClickValueCell(0);
        // Row 0 still holds the text of the case before. This one press has to empty the whole
        // cell, or "24,86" would be added to "12.5".
        Press(Qt::Key_Backspace);
        Type(QString::fromLatin1(c.keys));
        EXPECT_EQ(Grid()->ValueText(0), c.cell) << c.separator << ' ' << c.keys;
        // The keypad's decimal key, whether its layout gives it "." or ",".
        for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
            // The cell starts with a digit because a separator is refused without one before it.
            Grid()->SetValueText(1, QStringLiteral("3"));
            ClickValueCell(1);
            // The cursor goes behind the 3, so that the key adds to the text and cannot replace
            // it.
            Press(Qt::Key_End);
            QTest::keyClick(QApplication::focusWidget(), key, Qt::KeypadModifier);
            EXPECT_EQ(Grid()->ValueText(1), QStringLiteral("3") + QLatin1Char(c.separator))
                << c.separator << ' ' << key;
        }
    }
}

// Settings with "." as the separator from the start, as under LANG=en_US.UTF-8.
class PointSeparatorInputTest : public MainFormInputTest {
  protected:
    // The source is set before the base class sets up, so that whatever is built there already
    // finds the point.
    void SetUp() override {
        SetDecimalSeparatorSource(&Point);
        MainFormInputTest::SetUp();
    }
};

TEST_F(PointSeparatorInputTest, SampleTypedWithPointsIsCalculated) {
    QStringList values;
    // The values run 10.5, 11.5, 12.5, 13.5, 14.5 and start again, four times over. The smallest
    // and the largest are what the two fields must show below.
    for (int i = 0; i < 20; ++i) {
        values.append(QStringLiteral("1%1.5").arg(i % 5));
    }
    EnterSample(QStringLiteral("20"), values);
    ASSERT_EQ(ValueTexts(), values);
    Click("Calculate");
    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(Field(1)->text(), "10.5");
    EXPECT_EQ(Field(2)->text(), "14.5");
}

TEST_F(MainFormInputTest, AltWithAKeyThatIsNoAccessKeyTypesNothing) {
    TypeIdentification(QStringLiteral("Ivanenko"));
    PressAltKey(QChar(0x0444));  // ф
    PressAltKey(QLatin1Char('5'));
    EXPECT_EQ(Identification()->text(), "Ivanenko");

    ClickValueCell(0);
    Type(QStringLiteral("1"));
    // Both keys fall between the "1" and the "2", so a character let through would show in the
    // middle, as in "152".
    PressAltKey(QLatin1Char('5'));
    PressAltKey(QChar(0x0444));
    Type(QStringLiteral("2"));
    EXPECT_EQ(Grid()->ValueText(0), "12");
    EXPECT_TRUE(modals_.records.empty());
}

TEST_F(MainFormInputTest, SizeListDropsDownBelowTheBox) {
    QComboBox* selector = Selector();
    QTest::mouseClick(selector, Qt::LeftButton);
    // The list opens in a top-level window of its own, so its geometry is in screen coordinates
    // and the box has to be mapped to them for comparison.
    QWidget* list = selector->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    const QPoint boxBottomLeft = selector->mapToGlobal(selector->rect().bottomLeft());
    // bottomLeft is the last pixel row inside the box; the list may cover that row but start no
    // higher.
    EXPECT_GT(list->geometry().top(), boxBottomLeft.y() - 1);
    EXPECT_EQ(list->geometry().left(), boxBottomLeft.x());
    // Every size is in the list at once.
    EXPECT_EQ(selector->view()->verticalScrollBar()->maximum(), 0);
    // Escape closes the list without choosing, so the size stays as it was.
    QTest::keyClick(selector->view(), Qt::Key_Escape);
    EXPECT_EQ(selector->currentText(), "50");
}

TEST_F(MainFormInputTest, WheelChangesTheSizeOnlyWhileTheSelectorHasTheFocus) {
    Wheel(Selector(), 1);
    EXPECT_EQ(Selector()->currentText(), "50");
    EXPECT_EQ(Grid()->RowCount(), 50);
    EXPECT_EQ(QApplication::focusWidget(), Identification());

    ClickValueCell(3);
    Wheel(Selector(), 1);
    EXPECT_EQ(Selector()->currentText(), "50");
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 3));

    // Two steps back lead from the grid past the identification field to the selector.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Selector());
    // The same notch that did nothing twice now moves one entry up the list, and the grid follows
    // with 45 rows.
    Wheel(Selector(), 1);
    EXPECT_EQ(Selector()->currentText(), "45");
    EXPECT_EQ(Grid()->RowCount(), 45);
}

// The look is checked again after each step that could move the current cell or change the number
// of rows; the steps build on one another, so their order matters.
TEST_F(MainFormInputTest, NumberCellOneNeverLooksChosen) {
    ExpectNumberCellsLookAlike("at start");
    QStringList values = Numbers(1, 50);
    EnterSample(QStringLiteral("50"), values);
    ExpectNumberCellsLookAlike("after typing");
    ChooseSize(QStringLiteral("20"));
    ExpectNumberCellsLookAlike("after choosing 20 with every cell filled");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ExpectNumberCellsLookAlike("after Tab into the grid");

    // A size that arrives while the cell editor has the focus.
    ClickValueCell(2);
    Wheel(Selector(), -1);
    ExpectNumberCellsLookAlike("after the wheel over the selector");

    std::string lines;
    for (int i = 1; i <= 25; ++i) {
        lines += std::to_string(i) + "\r\n";
    }
    // The dialog's answer must be ready before the command runs. The grid then takes its size from
    // the file: 25 lines, 25 rows.
    dialogs_.chosen = files_.Write("sample.txt", lines);
    Click("Download");
    ASSERT_EQ(Grid()->RowCount(), 25);
    ExpectNumberCellsLookAlike("after Load");
    Click("Clear");
    ExpectNumberCellsLookAlike("after Clear");
    ChooseSize(QStringLiteral("30"));
    ExpectNumberCellsLookAlike("after choosing 30 with empty cells");
}

}  // namespace
}  // namespace kurvo::testing
