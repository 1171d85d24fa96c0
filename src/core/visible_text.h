// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts from the user (file names, identifications) as they may be printed on a terminal.

#include <string>
#include <string_view>

namespace kurvo {

// The text with every control character (C0, DEL, C1) and every byte that is not valid UTF-8
// shown as "\xNN", so that nothing printed can move the cursor, colour the terminal or
// scramble the line.
std::string VisibleText(std::string_view text);

}  // namespace kurvo
