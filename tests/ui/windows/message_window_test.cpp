// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/message_window.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/windows/modal_watch.h"

namespace kurvo {
namespace {

// Tests the small message window in both ways of showing it: directly, to try the ways of closing
// it, and modally through ShowErrorWindow, to check text and centring. The fixture keeps one main
// window and one message window, and the tests show the latter repeatedly, so it has to work again
// after being closed. Keyboard checks depend on real activation, so the fixture waits for it
// before any key is sent.
class MessageWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main_.setGeometry(100, 100, 600, 400);
        main_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    }
    // Found by object name on each call; the window keeps ownership.
    QPushButton* Button() const { return window_.findChild<QPushButton*>("BitBtn1"); }
    QLabel* Label() const { return window_.findChild<QLabel*>("Label1"); }
    // Activation arrives through the event loop, so the helper waits for it. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void ShowAndActivate() {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window_; }));
    }

    QWidget main_;
    // Declared after main_, its parent, so it is destroyed first and main_ does not delete it.
    MessageWindow window_{&main_};
};

TEST_F(MessageWindowTest, ClosesOnlyByItsButtonOrTitleBar) {
    using Close = std::function<void(MessageWindow&, QPushButton*)>;
    const std::pair<const char*, Close> closers[] = {
        {"Enter", [](MessageWindow&, QPushButton* b) { QTest::keyClick(b, Qt::Key_Return); }},
        {"keypad Enter", [](MessageWindow&, QPushButton* b) { QTest::keyClick(b, Qt::Key_Enter); }},
        {"Space", [](MessageWindow&, QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
        {"click", [](MessageWindow&, QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"title bar", [](MessageWindow& w, QPushButton*) { w.close(); }},
    };
    for (const auto& [name, close] : closers) {
        // The closer of the previous round hid the window, so each round shows it again.
        ShowAndActivate();
        // The button has to get the focus on every showing, or Enter and Space would not reach it.
        ASSERT_EQ(QApplication::focusWidget(), Button()) << name;
        // Escape is pressed before each closer and must leave the window open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(window_.isVisible()) << "Escape, before " << name;
        close(window_, Button());
        EXPECT_FALSE(window_.isVisible()) << name;
    }
}

TEST_F(MessageWindowTest, ShowsTheLastMessageWithOneLineForEachBreak) {
    // A longer earlier message that must leave nothing behind in the label.
    window_.SetMessage("\r\n             Комірка #3 не заповнена!");
    window_.SetMessage("Перевірте\r\nу файлі\r\nкомірку.");
    EXPECT_EQ(Label()->text(), "Перевірте\nу файлі\nкомірку.");
    const int threeLines = Label()->height();
    window_.SetMessage("a\nb\nc");
    // Three lines split by "\r\n" must be as high as three split by "\n", so the pair counts as
    // one break.
    EXPECT_EQ(Label()->height(), threeLines);
    EXPECT_EQ(Label()->pos(), QPoint(8, 8));
    EXPECT_EQ(window_.size(), QSize(327, 99));
    EXPECT_EQ(window_.windowTitle(), "Помилка!");
}

TEST_F(MessageWindowTest, ModalShowingReturnsOnceClosedAndCentresEachTime) {
    // Two positions of the main window show that the centre is worked out on each showing, not
    // just the first.
    for (const QPoint corner : {QPoint(100, 100), QPoint(300, 150)}) {
        main_.move(corner);
        QPoint centre;
        QString shown;
        // Set up before ShowErrorWindow, which returns only after the window is closed.
        WhenModalShown([&](QWidget* modal) {
            centre = modal->geometry().center();
            shown = window_.Message();
            QTest::mouseClick(Button(), Qt::LeftButton);
        });
        ShowErrorWindow(window_, "text at " + QString::number(corner.x()));
        EXPECT_EQ(shown, "text at " + QString::number(corner.x()));
        // Integer centres round, so a distance of up to two pixels, x and y together, is accepted.
        EXPECT_LE((centre - main_.geometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(window_.isVisible());
    }
}

}  // namespace
}  // namespace kurvo
