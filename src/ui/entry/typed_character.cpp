// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/typed_character.h"

namespace kurvo {

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        // Handled before the text is read, because Qt can give Tab and Delete a control character
        // as text, which would then count as typed.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        case Qt::Key_Backspace:
            // Equals kBackspaceCharacter, 8, which SampleKeyAccepted lets through.
            return U'\b';
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return U'\r';
        case Qt::Key_Escape:
            return U'\x1b';
        default:
            break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+Alt is AltGr on some keyboards and types ordinary characters.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
        // Qt's letter keys are consecutive, so A gives 1 and Z gives 26.
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Converting to UCS-4 joins surrogate pairs, so the result is a whole character; if the key
    // yields several, only the first is reported.
    return text.toUcs4().front();
}

bool TypedWithAlt(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           TypedCharacter(event).has_value();
}

bool IsKeypadDecimalKey(const QKeyEvent& event) {
    // The modifier tells the keypad's key from the period and comma of the main block.
    return (event.modifiers() & Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

}  // namespace kurvo
