// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clipboard/clipboard_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "clipboard/x11_selection.h"
#include "core/floating_point_error.h"

// Last: its macros would rename words of the headers above.
#include <X11/Xlib.h>

namespace kurvo {
namespace {

// The whole read: as long as Qt waits for each of an owner's answers.
constexpr std::chrono::milliseconds kOwnerPatience{5000};
// Whether there is text to paste is asked as a menu opens: an owner that does not list its forms
// by then leaves the paste to say so.
constexpr std::chrono::milliseconds kListPatience{500};

// The display Qt shows the window on, when that is an X server.
std::optional<std::string> X11DisplayName() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return std::nullopt;
    }
    return std::string(DisplayString(x11->display()));
}

}  // namespace

std::string ClipboardText(std::size_t limit, QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool selection = mode == QClipboard::Selection;
    // Our own copy is at hand without a transfer; another program's is read over X ourselves,
    // and Qt, which would wait again and read without a bound, is asked only when our own
    // connection cannot be made.
    if (!(selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())) {
        if (const auto display = X11DisplayName()) {
            SelectionText read = ReadX11SelectionText(
                *display, selection ? X11Selection::Primary : X11Selection::Clipboard, limit,
                kOwnerPatience);
            if (read.outcome == SelectionText::Outcome::NotAnswering) {
                throw CommandFailure(
                    QCoreApplication::translate("ClipboardText",
                                                "Програма, що тримає буфер обміну, не відповідає")
                        .toStdString());
            }
            if (read.outcome == SelectionText::Outcome::Read) {
                return std::move(read.text);
            }
        }
    }
    std::string text = clipboard->text(mode).toStdString();
    if (text.size() > limit) {
        text.resize(limit + 1);
    }
    return text;
}

bool ClipboardHasText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Qt asks another program for its forms and waits for it as long as Qt likes, in the
    // window's thread; our own copy it has at hand.
    if (!clipboard->ownsClipboard()) {
        if (const auto display = X11DisplayName()) {
            switch (X11SelectionOffer(*display, X11Selection::Clipboard, kListPatience)) {
                case SelectionOffer::Text:
                case SelectionOffer::Unknown:
                    return true;
                case SelectionOffer::NoText:
                    return false;
                case SelectionOffer::Unreachable:
                    break;
            }
        }
    }
    const QMimeData* data = clipboard->mimeData();
    return data != nullptr && data->hasText();
}

}  // namespace kurvo
