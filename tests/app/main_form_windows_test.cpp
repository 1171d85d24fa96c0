// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message and help windows as the main window uses them, and the end of the program.

#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

using MainFormWindowsTest = MainFormTest;

TEST_F(MainFormWindowsTest, ErrorWindowIsModalAndReturnsOnceClosed) {
    form_->ShowErrorWindow("\r\n   First\r\nSecond");
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].objectName, "Form3");
    // The line ends become plain "\n", while the leading empty line and the spaces are kept.
    EXPECT_EQ(modals_.records[0].text, "\n   First\nSecond");
    EXPECT_FALSE(form3_->isVisible());
}

TEST_F(MainFormWindowsTest, HelpTwiceShowsOneWindowAndComingBackFocusesIdentification) {
    // The focus starts in the grid, so finding it in the identification field at the end shows
    // that it was moved.
    Grid()->FocusValueCell(3);
    Click("Help");
    Click("Help");
    EXPECT_TRUE(form2_->isVisible());
    int visibleHelpWindows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // The condition counts as 1 or 0, so the sum is the number of visible help windows.
        visibleHelpWindows += window->isVisible() && window->objectName() == "Form2";
    }
    EXPECT_EQ(visibleHelpWindows, 1);
    EXPECT_TRUE(modals_.records.empty());

    // Help has to become active first; only then is the main window really come back to.
    ASSERT_TRUE(Activate(form2_));
    ASSERT_TRUE(Activate(form_.get()));
    EXPECT_EQ(QApplication::focusWidget(), Identification())
        << QApplication::focusWidget()->objectName().toStdString();
}

TEST_F(MainFormWindowsTest, ReportedCellKeepsTheFocusWhicheverComesFirstAndNoLonger) {
    // The window that was reported from may become active at once or later; the cell must win in
    // both orders.
    for (const bool activateAtOnce : {false, true}) {
        SCOPED_TRACE(activateAtOnce);
        modals_.activateOwnerAtOnce = activateAtOnce;
        Identification()->setText(QStringLiteral("A"));
        Click("Calculate");
        ASSERT_EQ(Grid()->CurrentCell(), QPoint(1, 0));
        EXPECT_TRUE(Grid()->isAncestorOf(QApplication::focusWidget()));

        // The reported cell holds the focus for one return only. After a visit to Help the
        // identification field gets it as usual.
        Click("Help");
        ASSERT_TRUE(Activate(form2_));
        ASSERT_TRUE(Activate(form_.get()));
        EXPECT_EQ(QApplication::focusWidget(), Identification());
    }
}

TEST_F(MainFormWindowsTest, ClosingTheMainWindowClosesHelpToo) {
    Click("Help");
    ASSERT_TRUE(form2_->isVisible());
    Click("CloseProgramm");
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form2_->isVisible());
}

}  // namespace
}  // namespace kurvo::testing
