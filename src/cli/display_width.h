// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How wide a text prints in a terminal, for the aligned columns of the text format.

#include <cstddef>
#include <string>

namespace kurvo {

// Columns a UTF-8 text takes in a terminal: one per character, none for combining marks.
std::size_t DisplayWidth(const std::string& text);

}  // namespace kurvo
