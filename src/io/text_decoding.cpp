// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/text_decoding.h"

#include <cstdint>

namespace kurvo {
namespace {

// Chooses the encoding by the byte-order mark, rewrites UTF-16 as UTF-8 one code point at a time,
// and cuts the result at the first NUL. Bytes taken as UTF-8 are copied as they are.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The lead byte takes the top bits and each following byte six more: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        // A plain char may be negative from 0x80 up, and its sign bits would spoil the combined
        // unit.
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        // The second unit is consumed only when it completes a pair; otherwise it is read on its
        // own in the next round.
        if (IsHighSurrogate(unit) && i + 1 < bytes.size() && IsLowSurrogate(unitAt(i))) {
            const char32_t low = unitAt(i);
            i += 2;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(text, kReplacementCharacter);
        } else {
            AppendUtf8(text, unit);
        }
    }
    // An odd count leaves one byte that makes no unit.
    if (i < bytes.size()) {
        AppendUtf8(text, kReplacementCharacter);
    }
    return text;
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
    // substr stops at the end, so bytes shorter than the mark just compare unequal.
    return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
    std::string text;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        text = bytes.substr(3);
    } else if (StartsWith(bytes, "\xFF\xFE")) {
        text = Utf16ToUtf8(bytes.substr(2), false);
    } else if (StartsWith(bytes, "\xFE\xFF")) {
        text = Utf16ToUtf8(bytes.substr(2), true);
    } else {
        text = bytes;
    }
    // Done after decoding, since in UTF-16 every ASCII character has a zero byte that would end
    // the text too early.
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        text.resize(nul);
    }
    return text;
}

}  // namespace kurvo
