// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/visible_text.h"

#include <cstdio>

#include "core/utf8_sequence.h"

namespace kurvo {
namespace {

// Rewrites text for a terminal by taking one UTF-8 sequence at a time off its front:
// ValidUtf8Sequence gives the length, and the sequence is then copied or written byte by byte
// through AppendEscaped. The buffer of five holds a backslash, an x, two hex digits and the
// closing null.
void AppendEscaped(std::string& out, unsigned char byte) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t length = ValidUtf8Sequence(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        // C1 controls, U+0080..U+009F, are C2 80..C2 9F.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        // A length of 0 takes off a single byte, so the loop still advances and a valid character
        // right after a stray byte is kept.
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            AppendEscaped(out, lead);
            text.remove_prefix(1);
        } else if (c1) {
            AppendEscaped(out, lead);
            AppendEscaped(out, static_cast<unsigned char>(text[1]));
            text.remove_prefix(2);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

}  // namespace kurvo
