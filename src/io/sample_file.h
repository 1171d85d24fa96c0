// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// io/: sample text files and the Load, Save, Clear and paste commands; plain C++.
//
// Reading and writing a sample file as a list of lines.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kurvo {

// Far more than fifty numbers can take; a larger file is no sample, whatever it holds.
inline constexpr std::size_t kMaxSampleFileBytes = std::size_t{1} << 20;

// The decoded lines of the file, or nothing when it is larger than kMaxSampleFileBytes. Never
// waits for data: a pipe or device yields what it holds at once. Throws CommandFailure
// "Cannot open file ..." when the file cannot be opened or read.
std::optional<std::vector<std::string>> ReadSampleLines(const std::string& fileName);

// Creates or replaces the file with the lines, each followed by CR LF, as ReplaceFile does.
// Throws CommandFailure "Cannot create file ..." or "Cannot write file ...", naming the target.
void WriteSampleLines(const std::string& fileName, const std::vector<std::string>& lines);

}  // namespace kurvo
