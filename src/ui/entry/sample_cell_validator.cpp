// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_cell_validator.h"

#include <algorithm>

namespace kurvo {
namespace {

bool IsLineBreak(QChar character) {
    // The file's own breaks and NUL (which ends a file's text), and Unicode's line separators.
    switch (character.unicode()) {
        case u'\r':
        case u'\n':
        case u'\0':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            return true;
        default:
            return false;
    }
}

}  // namespace

QValidator::State SampleCellValidator::validate(QString& input, int& pos) const {
    const auto found = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
    if (found == input.cend()) {
        return Acceptable;
    }
    // A cell never holds a break, so this one came with the text just inserted, which ends at
    // the caret.
    const int cut = static_cast<int>(found - input.cbegin());
    const int end = pos > cut ? pos : static_cast<int>(input.size());
    input.remove(cut, end - cut);
    pos = cut;
    // The kept part may hold a further break only when the caret was before the first.
    return validate(input, pos);
}

}  // namespace kurvo
