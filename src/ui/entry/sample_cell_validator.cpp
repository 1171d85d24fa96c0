// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_cell_validator.h"

#include <algorithm>

#include "ui/entry/line_break.h"

namespace kurvo {
namespace {

// A line break, or NUL, which ends a file's text.
bool EndsTheValue(QChar character) {
    return IsLineBreak(character) || character == u'\0';
}

}  // namespace

QValidator::State SampleCellValidator::validate(QString& input, int& pos) const {
    const auto found = std::find_if(input.cbegin(), input.cend(), EndsTheValue);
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
