// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of an X11 selection read over a connection of our own, stopping once it is known to be
// too long and once its one deadline has passed. Qt's own reading fetches the whole text in small
// steps before it returns, waiting for each step anew, so that a large text or a slow owner holds
// the window for as long as the owner likes.

#include <chrono>
#include <cstddef>
#include <string>

namespace kurvo {

// The clipboard proper (Ctrl+C, Ctrl+V), or the text last selected, pasted with the middle button.
enum class X11Selection { Clipboard, Primary };

struct SelectionText {
    enum class Outcome {
        // `text` holds what the owner gave; empty when nobody owns the selection or its owner has
        // no text to give (or gives it in no form of 8-bit text).
        Read,
        // The owner did not give the whole text before the deadline.
        NotAnswering,
        // The display could not be reached.
        Unreachable,
    };
    Outcome outcome = Outcome::Read;
    std::string text;
};

// The text (UTF-8) the owner of `selection` on `display` gives as UTF-8 or, from an older owner,
// as Latin-1, cut to its first `limit` + 1 bytes at most: one byte more than `limit` tells a text
// too long. The whole read takes no longer than `patience`.
SelectionText ReadX11SelectionText(const std::string& display, X11Selection selection,
                                   std::size_t limit, std::chrono::milliseconds patience);

// Whether the owner of `selection` lists a form of text that ReadX11SelectionText takes, asked
// once and waited for no longer than `patience`: a menu asks it before it opens.
enum class SelectionOffer {
    Text,
    // Nobody owns the selection, or its owner lists no such form.
    NoText,
    // The owner did not list its forms in time, or gave no list: only a read can tell.
    Unknown,
    // The display could not be reached.
    Unreachable,
};
SelectionOffer X11SelectionOffer(const std::string& display, X11Selection selection,
                                 std::chrono::milliseconds patience);

}  // namespace kurvo
