// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/alt_typing_filter.h"

#include <QKeyEvent>

#include "ui/entry/typed_character.h"

namespace kurvo {

// Swallows key presses that TypedWithAlt recognises before the control sees them and lets other
// events through; the filter is the control's child, so it is deleted with it.
void AltTypingFilter::Install(QObject* control) {
    control->installEventFilter(new AltTypingFilter(control));
}

bool AltTypingFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TypedWithAlt(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kurvo
