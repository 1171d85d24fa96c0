// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <clocale>

#include "core/translated_text.h"

namespace kurvo {
namespace {

// Built in by src/platform/CMakeLists.txt from translations/kurvograf_<language>.ts.
const QString kCatalogueFolder = QStringLiteral(":/i18n");
// Both the listing and the loading of catalogues build file names from this prefix, so the two
// stay in step.
const QString kCataloguePrefix = QStringLiteral("kurvograf_");

// "uk" of "uk_UA.UTF-8@euro"; "C" and "POSIX" stay as they are.
QString LanguageOf(const QString& locale) {
    const qsizetype end = locale.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
    return end < 0 ? locale : locale.left(end);
}

// Looks the text up at each call, so it follows the translators installed at that moment; without
// a match Qt hands back the source text.
std::string LookedUp(CatalogueText text) {
    return QCoreApplication::translate(text.context, text.source).toStdString();
}

}  // namespace

QString ChooseLanguage(const QString& languageList, const QString& messagesLocale,
                       const QStringList& catalogued) {
    // Empty parts are dropped, so a list of colons alone counts as unset and the locale decides.
    QStringList preferences = languageList.split(u':', Qt::SkipEmptyParts);
    if (preferences.isEmpty()) {
        preferences.append(messagesLocale.isEmpty() ? QStringLiteral("C") : messagesLocale);
    }
    // The user's order decides, not the catalogues': "de:uk:en" with only "en" catalogued skips
    // "de" and stops at "uk", the source language.
    for (const QString& preference : preferences) {
        const QString language = LanguageOf(preference);
        if (language == u"C" || language == u"POSIX" ||
            language == QLatin1String(kSourceLanguage)) {
            return QString::fromLatin1(kSourceLanguage);
        }
        if (catalogued.contains(language)) {
            return language;
        }
    }
    return QString::fromLatin1(kFallbackLanguage);
}

QStringList CataloguedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // "kurvograf_en.qm" loses its ten-character prefix and then the three characters of ".qm",
        // leaving "en".
        languages.append(file.mid(kCataloguePrefix.size()).chopped(3));
    }
    return languages;
}

QString EnvironmentLanguage() {
    QString locale;
    // The order is that of the C library: LC_ALL overrides LC_MESSAGES, which overrides LANG. An
    // empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    return ChooseLanguage(qEnvironmentVariable("LANGUAGE"), locale, CataloguedLanguages());
}

// Qt searches the translator installed last first, so the program's catalogue is asked before Qt's
// own. A catalogue that fails to load is simply not installed, and its texts stay in the language
// they were written in.
InterfaceLanguage::InterfaceLanguage(const QString& language) : language_(language) {
    // Qt's own dialogs (buttons, file dialogs) in the same language; Qt is written in English.
    if (qt_.load(QStringLiteral("qtbase_") + language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    // The source language has no catalogue.
    if (program_.load(kCataloguePrefix + language_, kCatalogueFolder)) {
        QCoreApplication::installTranslator(&program_);
        SetTextTranslator(&LookedUp);
    }
    if (language_ == QLatin1String(kFallbackLanguage)) {
        // The C library's reasons (strerror) follow LC_MESSAGES, and under "C" they are English.
        previousMessagesLocale_ = std::setlocale(LC_MESSAGES, nullptr);
        // The old name had to be copied before this call, because setlocale may reuse the buffer
        // it returned.
        std::setlocale(LC_MESSAGES, "C");
    }
}

// The lookup hook is cleared before the members are destroyed; each QTranslator then removes
// itself from the application. An empty saved name means the constructor left LC_MESSAGES alone.
InterfaceLanguage::~InterfaceLanguage() {
    SetTextTranslator(nullptr);
    if (!previousMessagesLocale_.isEmpty()) {
        std::setlocale(LC_MESSAGES, previousMessagesLocale_.constData());
    }
}

}  // namespace kurvo
