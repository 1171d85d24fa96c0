// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The printed forms of the command line's results: for people, tab-separated and JSON.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "cli/file_calculation.h"

namespace kurvo {

struct OutputFormat {
    const char* name;  // as given to --format
    std::string (*render)(const std::vector<FileCalculation>& calculations);
};

// Every format --format offers; the first is the default.
std::vector<OutputFormat> OutputFormats();
// The format of that name, or null.
const OutputFormat* FindOutputFormat(std::string_view name);
// The names for people, "text, tsv або json", the default marked as such where asked.
QString OutputFormatNames(bool markDefault = false);

// "calculated", "refused" or "failed".
const char* StatusName(FileStatus status);

// For people: per file its name, then the labelled results aligned in two columns, or the message.
std::string CalculationsAsText(const std::vector<FileCalculation>& calculations);
// A header line of keys, then one tab-separated line per file.
std::string CalculationsAsTsv(const std::vector<FileCalculation>& calculations);
// A JSON array with one object per file, each on its own line, with the same keys in the same
// order for every file.
std::string CalculationsAsJson(const std::vector<FileCalculation>& calculations);

}  // namespace kurvo
