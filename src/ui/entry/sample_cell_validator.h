// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What pasted or dropped text may leave in a value cell. Typed characters are judged one by one
// by the key filter; inserted text is not, but it must not break the sample file's one value
// per line.

#include <QValidator>

namespace kurvo {

// A value cell holds at most this many characters: far more than any number needs, few enough
// to draw at once and to quote in a message.
inline constexpr int kMaxSampleCellLength = 256;

class SampleCellValidator : public QValidator {
  public:
    using QValidator::QValidator;

    // Cuts text inserted with a line break (or a NUL) at its first break: the rest of the
    // insertion is dropped, the text after the caret kept. Never refuses a change.
    State validate(QString& input, int& pos) const override;
};

}  // namespace kurvo
