// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Command-line arguments as texts that keep every byte, so that a file name that is not valid
// UTF-8 still names its file.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace kurvo {

// The argument as text; a byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC00 + byte, which no valid text holds.
QString ArgumentText(std::string_view bytes);

// The bytes ArgumentText was given back; other texts as UTF-8.
std::string ArgumentBytes(const QString& text);

// argv[0 .. argc) through ArgumentText.
QStringList ArgumentTexts(int argc, char** argv);

}  // namespace kurvo
