// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What pasted, dropped or set text may leave in the identification: one line of text, as the
// report, the clipboard's rows and the file names made from it expect.

#include <QValidator>

namespace kurvo {

class IdentificationValidator : public QValidator {
  public:
    using QValidator::QValidator;

    // Makes every line break (a CR LF pair once) and tab a space and drops the other control
    // characters, keeping the caret after the same text. Never refuses a change.
    State validate(QString& input, int& pos) const override;
};

}  // namespace kurvo
