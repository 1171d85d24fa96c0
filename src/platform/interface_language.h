// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// platform/: what the program asks of the system it runs on, with Qt Core only (no widgets): the
// interface's language and the locale's decimal separator.
//
// The language the program speaks, chosen as the desktop chooses it, for the window and the
// command line alike.

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kurvo {

// The language the texts are written in; every other one comes from a catalogue.
inline constexpr char kSourceLanguage[] = "uk";
// Spoken where the user's languages include none the program has.
inline constexpr char kFallbackLanguage[] = "en";

// `languageList` as in LANGUAGE (colon-separated, possibly empty) and `messagesLocale` the first
// set of LC_ALL, LC_MESSAGES and LANG. The first preference (LANGUAGE's, else the locale) that
// is the source language or one of `catalogued` wins; a locale that names no language (C,
// POSIX, none) is the source language; anything else the fallback. The numeric locale plays no
// part.
QString ChooseLanguage(const QString& languageList, const QString& messagesLocale,
                       const QStringList& catalogued);

// The languages whose catalogues are built into the program.
QStringList CataloguedLanguages();

// ChooseLanguage for this process's environment.
QString EnvironmentLanguage();

// While it lives the application speaks `language`: the program's catalogue and Qt's own are
// installed, the plain C++ layers look their texts up in them, and the C library's messages
// (strerror) are English where the interface is. Needs the QCoreApplication.
class InterfaceLanguage {
  public:
    explicit InterfaceLanguage(const QString& language = EnvironmentLanguage());
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    const QString& Language() const { return language_; }

  private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
    QByteArray previousMessagesLocale_;
};

}  // namespace kurvo
