// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/help_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "look/fonts.h"

namespace kurvo {
namespace {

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
    EXPECT_EQ(HelpWindowsShown(), 1);
    EXPECT_EQ(help.size(), QSize(642, 276));
    help.close();
    EXPECT_EQ(HelpWindowsShown(), 0);
    help.Present();
    EXPECT_EQ(HelpWindowsShown(), 1);
}

TEST(HelpWindow, TextFitsLineForLineAndCanBeCopiedButNotChanged) {
    RegisterTahoma();
    QWidget main;
    HelpWindow help(&main);
    help.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), QRect(0, 0, 648, 285));
    const QTextDocument* text = memo->document();
    ASSERT_EQ(text->blockCount(), 15);
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    const QString before = memo->toPlainText();
    QTest::keyClicks(memo, "abc");
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), before);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before);
}

}  // namespace
}  // namespace kurvo
