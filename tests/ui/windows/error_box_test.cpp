// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/error_box.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <new>

#include "core/floating_point_error.h"
#include "ui/windows/modal_watch.h"

namespace kurvo {
namespace {

// Runs failing commands through RunCommand and checks the message box that reports them.
// RunCommand does not return until the box is closed, so a watcher has to be set up beforehand; it
// records what the box shows and presses OK. BoxSeen carries those values out of the box, and its
// defaults remain when no message box was seen, which makes the comparisons fail.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
};

// Arms the watcher first, then runs the command, which blocks while the box is open.
BoxSeen RunAndWatch(const std::function<void()>& command) {
    BoxSeen seen;
    WhenModalShown([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            // Some other modal window is closed too, so that RunCommand can return; `seen` keeps
            // its defaults.
            modal->close();
            return;
        }
        // Everything is copied before the click, because the box is only known to exist while it
        // is open.
        seen = {box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
        box->button(QMessageBox::Ok)->click();
    });
    RunCommand(nullptr, command);
    return seen;
}

TEST(RunCommand, FailuresReachTheStandardErrorBoxWithTheirPeriod) {
    // A text without a closing mark gets a period, as "Файл порожній" does, while "Помилка!" keeps
    // its own mark. Exceptions from the standard library are reported by their what() text.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { throw FloatingPointError::DivisionByZero(); }, "Floating point division by zero."},
        {[] { throw FloatingPointError::NotANumber("1.5"); },
         "'1.5' is not a valid floating point value."},
        {[] { throw CommandFailure("Файл порожній"); }, "Файл порожній."},
        {[] { throw CommandFailure("Помилка!"); }, "Помилка!"},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc."},
    };
    for (const auto& [command, text] : cases) {
        const BoxSeen seen = RunAndWatch(command);
        EXPECT_EQ(seen.text.toStdString(), text.toStdString());
        EXPECT_EQ(seen.title, "Kurvograf");
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons, 1);
    }
}

TEST(RunCommand, TheBoxFitsTheScreenWhateverTheTextsItQuotes) {
    std::string cell;
    for (int i = 0; i < 4096; ++i) {
        // Makes 4096 lines of 8 characters, 32768 in all, far more than a screen can show.
        cell += "1234567\n";
    }
    // What a file failure quotes of a long name: its last 60 characters.
    const std::string fileName = "…/" + std::string(50, 'x') + "/data.txt";
    const std::function<void()> commands[] = {
        [&cell] { throw FloatingPointError::NotANumber(cell); },
        [&fileName] {
            throw CommandFailure("Cannot create file \"" + fileName +
                                 "\". No such file or directory");
        },
    };
    for (const auto& command : commands) {
        // Both rectangles stay null if no box comes up, and QRect::contains() is false for a null
        // one, so a missing box fails the test.
        QRect shown;
        QRect button;
        WhenModalShown([&](QWidget* modal) {
            // The frame is included, so the title bar has to fit on the screen as well.
            shown = modal->frameGeometry();
            auto* ok = static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok);
            // A button's own position is relative to its parent; it is mapped to global
            // coordinates to be comparable with the screen area.
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            ok->click();
        });
        RunCommand(nullptr, command);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(shown)) << shown.width() << " x " << shown.height();
        EXPECT_TRUE(screen.contains(button));
    }
}

TEST(RunCommand, ACommandThatSucceedsShowsNothing) {
    // Shows that the command really ran, so the absence of a box is not due to a skipped command.
    bool ran = false;
    RunCommand(nullptr, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kurvo
