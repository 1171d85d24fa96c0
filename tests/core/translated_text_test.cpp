// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/translated_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvo {
namespace {

TEST(TranslatedText, PlaceholdersAreFilledInOnePass) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"Комірка #%1 не заповнена!", {"7"}, "Комірка #7 не заповнена!"},
        {"%2 після %1", {"a", "b"}, "b після a"},
        // What an argument brings is not read again: a file named "%2" stays so.
        {"%1: %2", {"%2", "x"}, "%2: x"},
        {"100 %, %3", {"a"}, "100 %, %3"},
        {"%", {}, "%"},
        {"%1%1", {"ї"}, "її"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FilledIn(c.pattern, c.arguments), c.filled);
    }
}

std::string Shouted(CatalogueText text) {
    return std::string(text.context) + ": " + text.source + "!";
}

TEST(TranslatedText, TheInstalledLookupIsUsedUntilItIsRemoved) {
    constexpr CatalogueText kText = KURVO_TEXT("Test", "рядок %1");
    EXPECT_EQ(Translated(kText, {"3"}), "рядок 3");
    SetTextTranslator(&Shouted);
    // The catalogue's wording is filled in, not the source's.
    EXPECT_EQ(Translated(kText, {"3"}), "Test: рядок 3!");
    SetTextTranslator(nullptr);
    EXPECT_EQ(Translated(kText), "рядок %1");
}

}  // namespace
}  // namespace kurvo
