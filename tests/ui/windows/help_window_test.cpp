// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/help_window.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "look/fonts.h"
#include "ui/menus/edit_menu.h"
#include "ui/windows/window_frame.h"

namespace kurvo {
namespace {

// Checks the help window's life cycle, its placement and its two texts: the read-only memo and the
// label with the keys below it. Present() shows the window, and closing only hides it, so the same
// object is presented again. The counter finds visible top-level widgets by the object name
// "Form2", which lets a test notice a second window as well as a hidden one. The later tests share
// a fixture that has the window already on screen.
int HelpWindowsShown() {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->objectName() == "Form2" && widget->isVisible();
    }
    return count;
}

TEST(HelpWindow, HelpTwiceGivesOneWindowAndClosingOnlyHidesIt) {
    QWidget main;
    main.show();
    HelpWindow help(&main);
    help.Present();
    help.Present();
    // The second Present() must reuse the window that is already up; another one would make the
    // count 2.
    EXPECT_EQ(HelpWindowsShown(), 1);
    // As wide as ever, taller by the keys below the text.
    EXPECT_EQ(help.width(), 642);
    EXPECT_GT(help.height(), 276);
    help.close();
    EXPECT_EQ(HelpWindowsShown(), 0);
    help.Present();
    EXPECT_EQ(HelpWindowsShown(), 1);
}

TEST(HelpWindow, ComesUpCentredWithItsFrameFirstAndLaterWhereItWasLeft) {
    QWidget main;
    main.show();
    HelpWindow help(&main);
    help.Present();
    const QRect available = help.screen()->availableGeometry();
    // For a top-level window pos() is the corner of the frame, not of the contents, so the frame
    // allowance is added before centring.
    QRect frame(QPoint(0, 0), help.size() + kWindowFrameAllowance);
    frame.moveCenter(available.center());
    // Stops here on a screen that cannot hold the whole frame, before positions are compared.
    ASSERT_TRUE(available.contains(frame));
    EXPECT_EQ(help.pos(), frame.topLeft());
    // Moves the window off centre, so that centring it again on the next Present() would show up
    // as a different position.
    const QPoint left = help.pos() + QPoint(30, -20);
    help.move(left);
    help.close();
    help.Present();
    EXPECT_EQ(help.pos(), left);
}

// The help window as the Help command first shows it, in the window's font.
class ShownHelpWindow : public ::testing::Test {
  protected:
    // The members are constructed before SetUp runs, so the font is registered after the window
    // object exists but before it is first shown.
    void SetUp() override {
        RegisterTahoma();
        help.Present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    }

    // Declared before `help`, which takes it as parent. Members are destroyed in reverse order, so
    // `help` goes first and its parent never tries to delete it.
    QWidget main;
    HelpWindow help{&main};
};

TEST_F(ShownHelpWindow, TextFitsLineForLineAndCanBeCopiedButNotChanged) {
    auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    // The memo is larger than what is seen of it: 648 is 6 more than the window width of 642, and
    // 285 reaches 9 pixels past the top of the keys at 276.
    EXPECT_EQ(memo->geometry(), QRect(0, 0, 648, 285));
    const QTextDocument* text = memo->document();
    ASSERT_EQ(text->blockCount(), 15);
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        // Each block is one line of the help text; a layout line count above 1 would mean that it
        // had wrapped.
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    const QString before = memo->toPlainText();
    // Both typing and Delete are tried, since either could change the text of an editable memo.
    QTest::keyClicks(memo, "abc");
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), before);
    // Selecting and copying by keyboard has to keep working although the memo is read-only.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before);
}

TEST_F(ShownHelpWindow, TheKeysFollowTheTextWholeAndNameTheCalculationTable) {
    auto* keys = help.findChild<QLabel*>("KeysText");
    ASSERT_NE(keys, nullptr);
    // Right below the text's part of the window, and all of it inside the window.
    EXPECT_EQ(keys->geometry().top(), 276);
    // QRect::bottom() is the last row inside the rectangle, hence the height minus 1.
    EXPECT_EQ(keys->geometry().bottom(), help.height() - 1);
    // heightForWidth() is the height the wrapped text needs at the present width; a lower label
    // would cut off its last lines.
    EXPECT_GE(keys->height(), keys->heightForWidth(keys->width()));
    const QString text = keys->text();
    for (const char* named : {"Ctrl+V", "Shift+Ins", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+C",
                              "Ctrl+R", "Ctrl+P", "Ctrl+G", "Ctrl+Shift+G", "Ctrl+T", "F1",
                              "Таблиця розрахунку", "перетягнутий на вікно",
                              "вибір кількості значень", "вікні «Клас»"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(named))) << named;
    }
    // A screen reader reads it whole.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(keys)->text(QAccessible::Name), text);
}

TEST_F(ShownHelpWindow, TheKeysCopyThroughTheirMenuLineForLine) {
    auto* keys = help.findChild<QLabel*>("KeysText");
    ASSERT_NE(keys, nullptr);
    // Looks up a menu entry by object name, so the test does not depend on the entry's visible
    // wording.
    const auto item = [](QMenu& menu, const char* name) {
        auto* action = menu.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    };
    // The caller owns the menu. It is never shown: triggering its actions directly is enough.
    std::unique_ptr<QMenu> menu(CreateReadOnlyTextMenu(*keys));
    item(*menu, "select-all")->trigger();
    // All of it selected: nothing more to select, and the copy is the text as it reads.
    menu.reset(CreateReadOnlyTextMenu(*keys));
    // Looks at a menu built after the selection was made, which is the state the entry has to
    // reflect.
    EXPECT_FALSE(item(*menu, "select-all")->isEnabled());
    item(*menu, "edit-copy")->trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, keys->text());
    // Guards against a copy that runs the lines together.
    EXPECT_GT(copied.count(QLatin1Char('\n')), 5);
    // Qt's text documents use U+2029 between blocks in selected text; the clipboard must hold
    // plain newlines instead.
    EXPECT_FALSE(copied.contains(QChar::ParagraphSeparator));
}

}  // namespace
}  // namespace kurvo
