// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The X11 clipboard's text read over a connection of our own, stopping once it is known to be
// too long. Qt's own reading fetches the whole text in small steps before it returns, which for a
// text of megabytes holds the window for many seconds.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace kurvo {

// The text (UTF-8) the owner of the CLIPBOARD selection on `display` gives, cut to its first
// `limit` + 1 bytes at most: one byte more than `limit` tells a text too long. Empty when nobody
// owns the clipboard. Nothing when the display cannot be reached, the owner gives the text in
// another form than UTF-8 or does not answer within `patience` at any step: then the caller asks
// Qt, which knows the older forms.
std::optional<std::string> ReadX11ClipboardText(const std::string& display, std::size_t limit,
                                                std::chrono::milliseconds patience);

}  // namespace kurvo
