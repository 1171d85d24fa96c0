// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One sample file through the window's Load and Calculate commands, without a window.

#include <functional>
#include <string>

#include "core/analysis_state.h"
#include "core/calculation_record.h"

namespace kurvo {

enum class FileStatus { Calculated, Refused, Failed };

struct FileCalculation {
    std::string file;
    FileStatus status = FileStatus::Calculated;
    // Refused: the message window's text; Failed: the error box's text. On one line.
    std::string message;
    // What Calculate read and computed; only the identification when it did not run.
    CalculationRecord record;
};

// A message window's or error box's text on one line: line breaks and runs of spaces become one
// space, and leading and trailing spaces go.
std::string MessageLine(const std::string& text);

// The last part of a path: the identification a file gets when none is given.
std::string FileNameOf(const std::string& path);

// Loads `file` as "Завантажити" does into a fresh window holding `identification`, then runs
// "Розрахувати". The first message either command shows refuses the file; a failure either
// throws ends it with the error box's text. plot, when given, draws the results.
FileCalculation CalculateSampleFile(const std::string& file, const std::string& identification,
                                    const std::function<void(const AnalysisState&)>& plot = {});

}  // namespace kurvo
