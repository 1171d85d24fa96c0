// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/utf8_sequence.h"

namespace kurvo {

// Reads the sequence's length from the lead byte, along with that byte's payload bits and the
// smallest code point the length may carry, then shifts in six bits from each continuation byte.
// The range tests come last because they need the whole code point.
std::size_t ValidUtf8Sequence(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // Has to precede the loop, which reads up to index length - 1.
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (at(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused as overlong.
    return code < smallest || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace kurvo
