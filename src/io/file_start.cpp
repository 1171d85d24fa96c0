// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/file_start.h"

#include <unistd.h>

#include <cerrno>

namespace kurvo {

// Reads at explicit offsets, so the descriptor's own position neither matters nor moves, and
// continues after short or interrupted reads.
bool ReadFileStart(int fd, std::size_t length, std::string& bytes) {
    bytes.resize(length);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t read = ::pread(fd, bytes.data() + got, length - got, static_cast<off_t>(got));
        if (read > 0) {
            got += static_cast<std::size_t>(read);
        } else if (read == 0) {
            break;
        } else if (errno != EINTR) {
            bytes.resize(got);
            return false;
        }
    }
    // Cuts the unfilled tail: asking 10 bytes of a 4-byte file leaves 4.
    bytes.resize(got);
    return true;
}

}  // namespace kurvo
