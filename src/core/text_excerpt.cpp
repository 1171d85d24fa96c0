// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_excerpt.h"

namespace kurvo {
namespace {

// Cuts UTF-8 text to a number of characters by counting the bytes that begin one, so each cut
// falls before such a byte and not inside a valid sequence.
constexpr std::string_view kEllipsis = "…";

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string ExcerptHead(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut waits for one character beyond the limit, so a text of exactly that length comes
        // back whole: with a limit of 2, "abc" stops at i = 2 and gives "ab…".
        if (StartsCharacter(text[i]) && seen++ == characters) {
            return std::string(text.substr(0, i)) + std::string(kEllipsis);
        }
    }
    return std::string(text);
}

std::string ExcerptTail(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    // Where the earliest character counted so far begins; still size() when the limit is 0, which
    // leaves just the "…".
    std::size_t kept = text.size();
    for (std::size_t i = text.size(); i-- > 0;) {
        if (!StartsCharacter(text[i])) {
            continue;
        }
        if (seen++ == characters) {
            return std::string(kEllipsis) + std::string(text.substr(kept));
        }
        kept = i;
    }
    return std::string(text);
}

}  // namespace kurvo
