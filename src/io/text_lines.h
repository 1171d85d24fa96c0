// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lines of a sample file's text, and the bytes a list of lines is written as.

#include <string>
#include <string_view>
#include <vector>

namespace kurvo {

// Splits at every CR LF, lone CR and lone LF. A break at the very end starts no further line;
// an empty text has no lines. Stops after `maxLines` lines, so that a flood of lines costs no
// more than the lines asked for.
std::vector<std::string> SplitLines(std::string_view text,
                                    std::size_t maxLines = std::string_view::npos);

// Each line unchanged, followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace kurvo
