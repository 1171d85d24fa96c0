#pragma once
// The printed forms of the command line's results: for people, tab-separated and JSON.

#include <string>
#include <vector>

#include "cli/file_calculation.h"

namespace kurvo {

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
