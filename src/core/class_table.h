// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class of sample files as one table: a row per file with the results a teacher compares, or
// the message that stopped the file. The class window and the class report both show it.

#include <optional>
#include <string>
#include <vector>

#include "core/calculation_record.h"

namespace kurvo {

struct ClassColumn {
    const char* key;    // the result row's key (ResultRows), "identification" for the name
    std::string label;  // the header
    bool numeric;       // sorted by number rather than by text
    bool onReport;      // printed in the class report's table
};

// The name (the identification), n, X̄, S, f, X², X²α, the relation, the verdict word, X²'s p,
// Shapiro–Wilk's W and its p, in this order.
std::vector<ClassColumn> ClassColumns();

struct ClassCell {
    std::string text;              // as the main window shows it
    std::optional<double> number;  // the value behind a number's text, for sorting
};

struct ClassRow {
    // One cell per column; a stopped file has only its name, the rest empty.
    std::vector<ClassCell> cells;
    // Set when Load or Calculate stopped the file: its message on one line.
    std::optional<std::string> stop;
    std::optional<Verdict> verdict;
};

// The row of one file: `record` is what Calculate kept (its identification names the row);
// `stop` is the message when the file was refused or failed.
ClassRow MakeClassRow(const CalculationRecord& record, std::optional<std::string> stop);

// The class table's name, as the window's table and the class report's pages give it.
std::string ClassTableName();

// How many files the rows are, how many calculated and how many stopped, in one sentence: the
// window's status line and the class report say the same.
std::string ClassSummary(const std::vector<ClassRow>& rows);

}  // namespace kurvo
