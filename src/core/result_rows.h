// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A calculation record as one list of labelled rows, as the window shows them: the clipboard
// text, the report and the command line's output are all built from it.

#include <optional>
#include <string>
#include <vector>

#include "core/calculation_record.h"

namespace kurvo {

// Where a row belongs on the report: the identification, n and the thirteen parameters,
// Pearson's test, its verdict sentence, and the exact probabilities beside the exercise's method.
enum class ResultGroup { Identification, Parameters, Test, Verdict, Probabilities };

struct ResultRow {
    const char* key;    // stable machine name (JSON keys, TSV header)
    std::string label;  // symbol and unit, as a reader of the report wants them
    std::string value;  // the text the window shows
    ResultGroup group;
    std::optional<double> number;  // the value the text shows, where it shows a number
};

// Identification, n, the thirteen parameters, α, f, X², X²α, the relation sign, the verdict
// sentence, then X²'s p-value and Shapiro–Wilk's W and p, in this order; a value the
// calculation did not reach is empty. n is given once the intervals are laid out.
std::vector<ResultRow> ResultRows(const CalculationRecord& record);

// The rows of one group, in their order.
std::vector<ResultRow> RowsOf(const std::vector<ResultRow>& rows, ResultGroup group);

// "label<TAB>value" lines, each ended by a line feed: two columns when pasted into a spreadsheet.
std::string ResultsText(const CalculationRecord& record);

// The text with every control character (tab, line breaks and the rest below U+0020) made a
// space, so it stays one cell of one row wherever tab-separated text is read.
std::string OneCellText(std::string text);

}  // namespace kurvo
