// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/interface_language.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "core/translated_text.h"

namespace kurvo {
namespace {

TEST(InterfaceLanguage, ChosenAsTheDesktopChoosesIt) {
    const QStringList english = {QStringLiteral("en")};
    const struct {
        const char* language;  // LANGUAGE
        const char* locale;    // the first set of LC_ALL, LC_MESSAGES, LANG
        QStringList catalogued;
        const char* chosen;
    } cases[] = {
        // A bare machine and the test suite: the source language.
        {"", "", english, "uk"},
        {"", "C", english, "uk"},
        {"", "POSIX", english, "uk"},
        {"", "C.UTF-8", english, "uk"},
        {"", "uk_UA.UTF-8", english, "uk"},
        {"", "en_GB.UTF-8", english, "en"},
        // Any language without a catalogue gets English.
        {"", "de_DE.UTF-8", english, "en"},
        // LANGUAGE is enough to switch, whatever the locale.
        {"en", "uk_UA.UTF-8", english, "en"},
        {"en_US:en", "C", english, "en"},
        {"uk", "en_US.UTF-8", english, "uk"},
        // Its first language the program has wins.
        {"de:uk:en", "en_US.UTF-8", english, "uk"},
        {"de:fr", "uk_UA.UTF-8", english, "en"},
        {":", "uk_UA.UTF-8", english, "uk"},
        // A third language needs nothing but its catalogue.
        {"", "de_DE.UTF-8@euro", {QStringLiteral("en"), QStringLiteral("de")}, "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.locale);
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.language), QString::fromLatin1(c.locale),
                                 c.catalogued),
                  QString::fromLatin1(c.chosen));
    }
}

TEST(InterfaceLanguage, EnglishIsBuiltIn) {
    EXPECT_TRUE(CataloguedLanguages().contains(QStringLiteral("en")));
    EXPECT_FALSE(CataloguedLanguages().contains(QStringLiteral("uk")));
}

TEST(InterfaceLanguage, EverySentenceSpeaksTheChosenLanguage) {
    constexpr CatalogueText kEmptyCell =
        KURVO_TEXT("SampleMessages", "\r\n             Комірка #%1 не заповнена!");
    const std::string systemReason = std::strerror(ENOENT);
    {
        const InterfaceLanguage english(QStringLiteral("en"));
        // The window's texts, the plain C++ layers' and the C library's reasons alike.
        EXPECT_EQ(QCoreApplication::translate("kurvo::MainForm", "&Розрахувати"),
                  QStringLiteral("&Calculate"));
        EXPECT_EQ(Translated(kEmptyCell, {"4"}), "\r\n             Cell #4 is empty!");
        EXPECT_STREQ(std::strerror(ENOENT), "No such file or directory");
    }
    EXPECT_EQ(QCoreApplication::translate("kurvo::MainForm", "&Розрахувати"),
              QStringLiteral("&Розрахувати"));
    EXPECT_EQ(Translated(kEmptyCell, {"4"}), "\r\n             Комірка #4 не заповнена!");
    EXPECT_EQ(std::strerror(ENOENT), systemReason);

    const InterfaceLanguage ukrainian(QStringLiteral("uk"));
    EXPECT_EQ(Translated(kEmptyCell, {"4"}), "\r\n             Комірка #4 не заповнена!");
}

}  // namespace
}  // namespace kurvo
