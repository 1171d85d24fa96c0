#pragma once
// The outcome of loading and calculating one sample file without a window, and its printed forms.

#include <string>
#include <vector>

#include "core/result_rows.h"

namespace kurvo {

enum class CheckStatus { Calculated, Refused, Failed };

struct SampleCheck {
    std::string file;
    CheckStatus status = CheckStatus::Calculated;
    // Refused: the message window's text; Failed: the error box's text. On one line.
    std::string message;
    CalculationRecord record;
};

// A message window's or error box's text on one line: line breaks and runs of spaces become one
// space, and leading and trailing spaces go.
std::string MessageLine(const std::string& text);

// "calculated", "refused" or "failed".
const char* StatusName(CheckStatus status);

// For people: per file its name, then the labelled results aligned in two columns, or the message.
std::string ChecksAsText(const std::vector<SampleCheck>& checks);
// A header line of keys, then one tab-separated line per file.
std::string ChecksAsTsv(const std::vector<SampleCheck>& checks);
// A JSON array with one object per file, each on its own line, with the same keys in the same
// order for every file.
std::string ChecksAsJson(const std::vector<SampleCheck>& checks);

}  // namespace kurvo
