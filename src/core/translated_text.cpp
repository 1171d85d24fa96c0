// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/translated_text.h"

namespace kurvo {
namespace {

// Turns catalogue entries into shown text through one replaceable function pointer, which at first
// hands back the source text. Both forms of Translated go through it, and the one with arguments
// fills the pattern after the lookup, so a translation may put its markers in another order.
std::string SourceText(CatalogueText text) {
    return text.source;
}

TextTranslator g_translator = &SourceText;

}  // namespace

std::string Translated(CatalogueText text) {
    return g_translator(text);
}

std::string Translated(CatalogueText text, std::initializer_list<std::string_view> arguments) {
    return FilledIn(g_translator(text), arguments);
}

std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        const std::size_t index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // A marker is one digit long: "%12" is %1 followed by a plain 2. With two arguments "%3"
        // fails this test, and its characters are copied one at a time.
        if (marker && index < arguments.size()) {
            text += arguments.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void SetTextTranslator(TextTranslator translator) {
    g_translator = translator != nullptr ? translator : &SourceText;
}

}  // namespace kurvo
