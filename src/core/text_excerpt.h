// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bounded excerpts of texts a message quotes (a cell's text, a file's name), so that no message
// grows past the screen however long the text is.

#include <cstddef>
#include <string>
#include <string_view>

namespace kurvo {

// At most this many characters of a quoted text are shown: a line that fits any screen.
inline constexpr std::size_t kQuotedTextCharacters = 60;

// The UTF-8 text itself when it has at most `characters` characters; otherwise its first
// `characters` characters followed by "…".
std::string ExcerptHead(std::string_view text, std::size_t characters);

// As ExcerptHead, keeping the last characters behind a leading "…": the end of a file's
// name is what tells it apart.
std::string ExcerptTail(std::string_view text, std::size_t characters);

}  // namespace kurvo
