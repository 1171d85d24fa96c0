// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character a key press types, as a key filter sees it.

#include <QKeyEvent>
#include <optional>

namespace kurvo {

// None for keys that move the caret, the focus or delete without typing (arrows, Home, Delete,
// Tab...). Ctrl with a letter types that letter's control character, as Ctrl+C types 3.
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

// A character key pressed with Alt: an access key that matched no command, which must type
// nothing. Ctrl+Alt is not counted, as it is AltGr on some keyboards.
bool TypedWithAlt(const QKeyEvent& event);

// The decimal key of the numeric keypad, whichever character its layout gives it.
bool IsKeypadDecimalKey(const QKeyEvent& event);

}  // namespace kurvo
