// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What ends a line in text pasted or dropped into a one-line field.

#include <QChar>

namespace kurvo {

// CR and LF, as files and spreadsheets break lines, and Unicode's line and paragraph separators.
inline bool IsLineBreak(QChar character) {
    switch (character.unicode()) {
        case u'\r':
        case u'\n':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            return true;
        default:
            return false;
    }
}

}  // namespace kurvo
