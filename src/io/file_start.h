// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first bytes of an open file, read whatever its position.

#include <cstddef>
#include <string>

namespace kurvo {

// Makes `bytes` the first `length` bytes of the file open as `fd`, fewer where it ends sooner;
// false with errno set when a read fails.
bool ReadFileStart(int fd, std::size_t length, std::string& bytes);

}  // namespace kurvo
