// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/sample_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/file_descriptor.h"
#include "io/file_failure.h"
#include "io/file_replacement.h"
#include "io/text_decoding.h"
#include "io/text_lines.h"

namespace kurvo {

// Moves a sample between disk and a list of lines. Reading gathers all bytes before decoding, so
// that a character cut by a buffer's edge is whole again, then splits the text; writing joins the
// lines and leaves the file itself to ReplaceFile.
std::optional<std::vector<std::string>> ReadSampleLines(const std::string& fileName) {
    // Non-blocking, so that a FIFO without a writer or a silent device cannot freeze the window.
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        throw FileFailure("Cannot open", fileName, errno);
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            // Checked after each append, so at most one buffer beyond the limit is held; exactly
            // the limit is still accepted.
            if (bytes.size() > kMaxSampleFileBytes) {
                return std::nullopt;
            }
        } else if (got == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            // EINTR falls through instead, and the loop reads again.
            throw FileFailure("Cannot open", fileName, errno);
        }
    }
    return SplitLines(DecodeText(bytes));
}

void WriteSampleLines(const std::string& fileName, const std::vector<std::string>& lines) {
    ReplaceFile(fileName, JoinLines(lines));
}

}  // namespace kurvo
