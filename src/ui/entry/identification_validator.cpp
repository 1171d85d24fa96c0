// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/identification_validator.h"

#include "ui/entry/line_break.h"

namespace kurvo {
namespace {

// Rewrites the edit's whole text at each check so that it stays one line, and moves the caret back
// by the characters dropped before it. Breaks and tabs are tested ahead of the control category,
// which also covers CR, LF and tab and would drop them instead of leaving a space.
bool IsBreakOrTab(QChar character) {
    return IsLineBreak(character) || character == u'\t';
}

}  // namespace

QValidator::State IdentificationValidator::validate(QString& input, int& pos) const {
    QString line;
    line.reserve(input.size());
    int caret = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar character = input.at(i);
        const bool crBeforeLf = character == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n';
        const bool dropped =
            crBeforeLf || (!IsBreakOrTab(character) && character.category() == QChar::Other_Control);
        if (dropped) {
            // For "a", CR, LF, "b" with the caret at 3, the CR goes, giving "a b" and caret 2,
            // still before "b".
            if (i < pos) {
                --caret;
            }
            continue;
        }
        line += IsBreakOrTab(character) ? QChar(u' ') : character;
    }
    input = line;
    pos = caret;
    return Acceptable;
}

}  // namespace kurvo
