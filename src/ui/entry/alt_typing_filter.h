// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps a text control from typing the character of an Alt combination that matched no access
// key (Alt+5, Alt+ф).

#include <QObject>

namespace kurvo {

class AltTypingFilter : public QObject {
  public:
    using QObject::QObject;

    // Filters `control`'s key presses for as long as the control lives.
    static void Install(QObject* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kurvo
