// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/display_width.h"

namespace kurvo {
namespace {

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsContinuationByte(c)) {
            continue;
        }
        // U+0300..U+036F, the combining diacritical marks, are CC 80..CD AF.
        const bool combining = i + 1 < text.size() &&
                               ((c == 0xCC && static_cast<unsigned char>(text[i + 1]) >= 0x80) ||
                                (c == 0xCD && static_cast<unsigned char>(text[i + 1]) <= 0xAF));
        width += combining ? 0 : 1;
    }
    return width;
}

}  // namespace kurvo
