// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/file_failure.h"

#include <cstring>

#include "core/text_excerpt.h"

namespace kurvo {

// Turns an error number into trimmed text, and joins an action, the quoted end of the file name
// and a reason into a CommandFailure that is returned, not thrown, here.
std::string SystemErrorText(int errorNumber) {
    std::string text = std::strerror(errorNumber);
    const auto last = text.find_last_not_of(" .");
    // Text of nothing but blanks and periods becomes empty; "Failed. ." has its last other
    // character at 5 and keeps 6.
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

CommandFailure FileFailure(const char* action, const std::string& fileName,
                           const std::string& reason) {
    return CommandFailure(std::string(action) + " file \"" +
                          ExcerptTail(fileName, kQuotedTextCharacters) + "\". " + reason);
}

CommandFailure FileFailure(const char* action, const std::string& fileName, int errorNumber) {
    return FileFailure(action, fileName, SystemErrorText(errorNumber));
}

}  // namespace kurvo
