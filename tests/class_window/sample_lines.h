// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lines of sample files for the class tests.

#include <string>

namespace kurvo::testing {

// The values first..last, one a line with CR LF.
inline std::string Lines(int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) {
        lines += std::to_string(i) + "\r\n";
    }
    return lines;
}

// first/2 .. last/2 with the comma.
inline std::string Halves(int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) {
        lines += std::to_string(i / 2) + (i % 2 == 0 ? "" : ",5") + "\n";
    }
    return lines;
}

inline std::string Repeated(const std::string& line, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += line + "\n";
    }
    return lines;
}

}  // namespace kurvo::testing
