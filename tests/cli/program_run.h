// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the command-line tests keep of one run of the program, and the sample they feed it.

#include <string>

namespace kurvo::testing {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The values 1..30, one a line with CR LF, as the window saves them: a sample that calculates.
inline std::string OneToThirtyLines() {
    std::string lines;
    for (int i = 1; i <= 30; ++i) {
        lines += std::to_string(i) + "\r\n";
    }
    return lines;
}

}  // namespace kurvo::testing
