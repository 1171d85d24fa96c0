// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interface's texts in the plain C++ layers: each is written once, as its Ukrainian source
// with the catalogue context it is filed under, and looked up in the catalogue when it is shown.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kurvo {

struct CatalogueText {
    const char* context;
    const char* source;
};

// Marks a text for lupdate (its alias of QT_TRANSLATE_NOOP) and makes it a CatalogueText.
#define KURVO_TEXT(context, source) (::kurvo::CatalogueText{context, source})

// `text` in the interface's language.
std::string Translated(CatalogueText text);
// The same with %1 … %9 replaced by `arguments`, in one pass: an argument's own "%2" stays.
std::string Translated(CatalogueText text, std::initializer_list<std::string_view> arguments);

// %1 … %9 of `pattern` replaced by `arguments`; a number without an argument stays as written.
std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Looks a text up in the catalogue of the interface's language, as UTF-8.
using TextTranslator = std::string (*)(CatalogueText text);
// The source texts until the application installs the catalogue's lookup; nullptr goes back to
// them.
void SetTextTranslator(TextTranslator translator);

}  // namespace kurvo
