// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a text that should be UTF-8 is not.

#include <cstddef>
#include <string_view>

namespace kurvo {

// The length of the valid UTF-8 sequence `bytes` starts with (1 to 4), or 0 when its first byte
// starts none: a stray continuation byte, a cut sequence, an overlong or surrogate form.
std::size_t ValidUtf8Sequence(std::string_view bytes);

}  // namespace kurvo
