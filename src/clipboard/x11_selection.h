// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of an X11 selection read over a connection of our own, stopping once it is known to be
// too long. Qt's own reading fetches the whole text in small steps before it returns, which for a
// text of megabytes holds the window for many seconds.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace kurvo {

// The clipboard proper (Ctrl+C, Ctrl+V), or the text last selected, pasted with the middle button.
enum class X11Selection { Clipboard, Primary };

// The text (UTF-8) the owner of `selection` on `display` gives, cut to its first `limit` + 1 bytes
// at most: one byte more than `limit` tells a text too long. Empty when nobody owns it. Nothing
// when the display cannot be reached, the owner gives the text in another form than UTF-8 or does
// not answer within `patience` at any step: then the caller asks Qt, which knows the older forms.
std::optional<std::string> ReadX11SelectionText(const std::string& display, X11Selection selection,
                                                std::size_t limit,
                                                std::chrono::milliseconds patience);

}  // namespace kurvo
