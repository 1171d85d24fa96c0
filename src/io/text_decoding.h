// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns the bytes of a sample file into UTF-8 text.

#include <string>
#include <string_view>

namespace kurvo {

// A UTF-8, UTF-16 LE or UTF-16 BE byte-order mark selects the encoding and is dropped; bytes
// without one are taken as UTF-8. Unpaired UTF-16 surrogates and a lone last byte become
// U+FFFD. The text ends at the first NUL character.
std::string DecodeText(std::string_view bytes);

}  // namespace kurvo
