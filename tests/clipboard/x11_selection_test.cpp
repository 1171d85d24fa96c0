// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the clipboard from another program over a real X server: x11_clipboard.sh starts one
// and names it in KURVO_TEST_X11_DISPLAY; run without it, these tests are skipped. xclip owns the
// clipboard, as it would for a text piped into it.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "clipboard/clipboard_text.h"
#include "clipboard/hostile_owner.h"
#include "clipboard/x11_selection.h"
#include "core/floating_point_error.h"
#include "io/failure_text.h"

namespace kurvo {
namespace {

using std::chrono::milliseconds;
using testing::FailureText;
using testing::HostileOwner;

constexpr milliseconds kPatience{5000};
constexpr std::size_t kMiB = std::size_t{1} << 20;

class X11SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("KURVO_TEST_X11_DISPLAY");
        if (display == nullptr) {
            GTEST_SKIP() << "needs an X server (x11_clipboard.sh)";
        }
        display_ = display;
    }

    // xclip takes the clipboard (or `selection`) with `text` and keeps it, in the background,
    // until another owner takes it; returns once it owns it.
    void Own(const std::string& text, const std::string& target = "UTF8_STRING",
             X11Selection selection = X11Selection::Clipboard) {
        selection_ = selection;
        auto connection = Connect();
        const xcb_window_t before = Owner(connection.get());
        const std::string command =
            "DISPLAY=" + display_ + " xclip -selection " +
            (selection == X11Selection::Clipboard ? "clipboard" : "primary") + " -t " + target +
            " -i";
        FILE* xclip = popen(command.c_str(), "w");
        ASSERT_NE(xclip, nullptr);
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), xclip), text.size());
        ASSERT_EQ(pclose(xclip), 0);
        // Its background process takes the selection just after its first process has ended.
        const auto taken = [&] {
            const xcb_window_t owner = Owner(connection.get());
            return owner != XCB_NONE && owner != before;
        };
        for (int i = 0; i < 200 && !taken(); ++i) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        ASSERT_TRUE(taken());
    }

    // Ends ownership: xclip gives the clipboard up when a window of ours takes it and goes.
    void Disown() {
        auto connection = Connect();
        const xcb_window_t window = MakeWindow(connection.get());
        xcb_set_selection_owner(connection.get(), window, Selection(connection.get()),
                                XCB_CURRENT_TIME);
        xcb_destroy_window(connection.get(), window);
        // A round trip: the server has done both once it answers.
        std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()),
                                            nullptr));
    }

    // The program's own Qt, on this display, for the tests of what the window asks.
    void StartQt() const {
        if (qGuiApp == nullptr) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("DISPLAY", QByteArray::fromStdString(display_));
            static int argc = 1;
            static char name[] = "test_ui_x11";
            static char* argv[] = {name, nullptr};
            // Lives to the process's end.
            new QGuiApplication(argc, argv);
        }
    }

    // The text read, which must have been given.
    std::string Read(X11Selection selection, std::size_t limit) const {
        SelectionText read = ReadX11SelectionText(display_, selection, limit, kPatience);
        EXPECT_EQ(read.outcome, SelectionText::Outcome::Read);
        return std::move(read.text);
    }

    std::string display_;

  private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };
    using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

    Connection Connect() { return Connection(xcb_connect(display_.c_str(), nullptr)); }

    static xcb_window_t MakeWindow(xcb_connection_t* connection) {
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }

    xcb_atom_t Selection(xcb_connection_t* connection) const {
        if (selection_ == X11Selection::Primary) {
            return XCB_ATOM_PRIMARY;
        }
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 9, "CLIPBOARD"),
                                  nullptr),
            &std::free);
        return reply->atom;
    }

    xcb_window_t Owner(xcb_connection_t* connection) {
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, Selection(connection)), nullptr),
            &std::free);
        return reply ? reply->owner : xcb_window_t{XCB_NONE};
    }

    X11Selection selection_ = X11Selection::Clipboard;
};

// Lines of 76 digits and letters, as a text file of measurements or a base64 dump would have.
std::string TextOf(std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += (i % 77 == 76) ? '\n' : static_cast<char>('0' + (i * 7) % 43);
    }
    return text;
}

TEST_F(X11SelectionTest, ReadsAShortTextWhole) {
    const std::string column = "24,86\r\n25.1\n\tКМ-21 Петренко\n";
    Own(column);
    EXPECT_EQ(Read(X11Selection::Clipboard, kMiB), column);
    // The text last selected is another selection: the middle button pastes it.
    Own("25,1", "UTF8_STRING", X11Selection::Primary);
    EXPECT_EQ(Read(X11Selection::Primary, kMiB), "25,1");
    EXPECT_EQ(Read(X11Selection::Clipboard, kMiB), column);
}

TEST_F(X11SelectionTest, ALongTextIsReadOnlyUntilItIsKnownTooLong) {
    // 10 MiB comes in pieces; the first already tells it is too long.
    const std::string text = TextOf(10 * kMiB);
    Own(text);
    const std::string read = Read(X11Selection::Clipboard, kMiB);
    EXPECT_EQ(read.size(), kMiB + 1);
    EXPECT_TRUE(read == text.substr(0, kMiB + 1));
}

TEST_F(X11SelectionTest, ATextInSeveralPiecesWithinTheLimitIsReadWhole) {
    // Larger than one piece of xclip's, so the owner sends it in steps.
    const std::string text = TextOf(6 * kMiB);
    Own(text);
    const std::string read = Read(X11Selection::Clipboard, 8 * kMiB);
    EXPECT_EQ(read.size(), text.size());
    EXPECT_TRUE(read == text);
}

TEST_F(X11SelectionTest, LatinOneTextIsReadAsAnOlderOwnerGivesIt) {
    Own("24,86", "STRING");
    EXPECT_EQ(Read(X11Selection::Clipboard, kMiB), "24,86");
    // No server there: Qt is left to say what it can.
    EXPECT_EQ(ReadX11SelectionText(":9999", X11Selection::Clipboard, kMiB, kPatience).outcome,
              SelectionText::Outcome::Unreachable);
}

TEST_F(X11SelectionTest, ASlowOrSilentOwnerHasOneDeadlineForTheWholeRead) {
    for (const HostileOwner::Answer answer :
         {HostileOwner::Answer::ByteByByte, HostileOwner::Answer::Never}) {
        const HostileOwner owner(display_, answer);
        ASSERT_TRUE(owner.Owns());
        EXPECT_EQ(ReadX11SelectionText(display_, X11Selection::Clipboard, kMiB, milliseconds(1000))
                      .outcome,
                  SelectionText::Outcome::NotAnswering);
    }
}

TEST_F(X11SelectionTest, OnlyEightBitTextIsTakenAndLatinOneBecomesUtf8) {
    const struct {
        HostileOwner::Answer answer;
        std::string text;
    } cases[] = {
        {HostileOwner::Answer::In16BitUnits, ""},
        {HostileOwner::Answer::OnlyLatin1, "24,86 \u00b5m"},
    };
    for (const auto& c : cases) {
        const HostileOwner owner(display_, c.answer);
        ASSERT_TRUE(owner.Owns());
        EXPECT_EQ(Read(X11Selection::Clipboard, kMiB), c.text);
    }
}

// The window's paste, as the program reads it with Qt on this display.
TEST_F(X11SelectionTest, APasteSaysWhenTheOwnerDoesNotAnswerAndNeverAsksAgainThroughQt) {
    StartQt();
    {
        const HostileOwner silent(display_, HostileOwner::Answer::Never);
        ASSERT_TRUE(silent.Owns());
        EXPECT_EQ(FailureText([] { ClipboardText(kMiB); }),
                  "Програма, що тримає буфер обміну, не відповідає");
        EXPECT_EQ(silent.AskedFor(), std::vector<xcb_atom_t>{silent.Utf8()});
    }
    const HostileOwner older(display_, HostileOwner::Answer::OnlyLatin1);
    ASSERT_TRUE(older.Owns());
    EXPECT_EQ(ClipboardText(kMiB), "24,86 \u00b5m");
    EXPECT_EQ(older.AskedFor(), (std::vector<xcb_atom_t>{older.Utf8(), XCB_ATOM_STRING}));
}

// The edit menu asks this as it opens: Qt would wait for a silent owner ten seconds, twice.
TEST_F(X11SelectionTest, WhetherThereIsTextToPasteIsKnownAtOnceOrLeftToThePaste) {
    StartQt();
    using Clock = std::chrono::steady_clock;
    const auto offer = [this] {
        return X11SelectionOffer(display_, X11Selection::Clipboard, milliseconds(500));
    };
    // As the window asks it: its events handled, Qt's news of a new owner among them.
    const auto hasText = [] {
        QCoreApplication::processEvents();
        return ClipboardHasText();
    };
    Own("24,86");
    EXPECT_EQ(offer(), SelectionOffer::Text);
    EXPECT_TRUE(hasText());
    Own("24,86", "STRING");
    EXPECT_EQ(offer(), SelectionOffer::Text);
    // A picture is nothing a paste can take.
    Own("\x89PNG", "image/png");
    EXPECT_EQ(offer(), SelectionOffer::NoText);
    EXPECT_FALSE(hasText());
    Disown();
    EXPECT_EQ(offer(), SelectionOffer::NoText);
    EXPECT_FALSE(hasText());
    {
        const HostileOwner silent(display_, HostileOwner::Answer::Never);
        ASSERT_TRUE(silent.Owns());
        EXPECT_EQ(offer(), SelectionOffer::Unknown);
        // Paste stays offered, and says what happened when chosen. Three seconds is well
        // below Qt's own wait and far above the half second asked for.
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(hasText());
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    }
    EXPECT_EQ(X11SelectionOffer(":9999", X11Selection::Clipboard, milliseconds(500)),
              SelectionOffer::Unreachable);
}

TEST_F(X11SelectionTest, AnEmptyClipboardGivesNoText) {
    Own("24,86");
    Disown();
    EXPECT_EQ(Read(X11Selection::Clipboard, kMiB), "");
}

}  // namespace
}  // namespace kurvo
