// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which typed characters the sample grid's cell editor lets through.

#include <string>

namespace kurvo {

inline constexpr char32_t kBackspaceCharacter = 8;

// What a typed character puts into the cell. `separator` is the user's decimal separator, the
// only one a cell holds, so that what is typed is what the Calculate command reads: the key of
// the other separator types it too, rather than being dropped and leaving a wrong number.
char32_t SampleKeyCharacter(char32_t typed, char separator);

// Decides on the whole text of the current cell as it is before the character, wherever the
// caret or the selection stands; either separator is judged as the user's.
bool SampleKeyAccepted(char32_t typed, const std::string& cellText, char separator);

}  // namespace kurvo
