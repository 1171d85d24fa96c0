#pragma once
// The results as the window shows them, in one list of labelled rows: the clipboard text, the
// report and the command line's output are all built from it.

#include <array>
#include <string>
#include <vector>

#include "core/analysis_state.h"
#include "core/analysis_window.h"
#include "core/painted_verdict.h"

namespace kurvo {

struct ResultSheet {
    std::string identification;
    // n of the kept results; 0 while there are none.
    int sampleSize = 0;
    std::array<std::string, 16> fieldTexts;  // Edit1..Edit16
    PaintedVerdict verdict;
    // The grid's value texts, row by row, for a report that lists the sample.
    std::vector<std::string> sampleTexts;

    const std::string& Field(ResultField field) const {
        return fieldTexts[static_cast<std::size_t>(field) - 1];
    }
};

// n of the kept results: the sample size once a calculation has laid out its intervals, else 0.
int ResultSampleSize(const AnalysisState& state);

struct ResultRow {
    const char* key;    // stable machine name (JSON keys, TSV header)
    std::string label;  // symbol and unit, as a reader of the report wants them
    std::string value;  // the text the window shows
};

// Identification, n, the thirteen parameters, α, f, X², X²α, the relation sign and the verdict
// sentence, in this order; a value the window does not show is empty.
std::vector<ResultRow> ResultRows(const ResultSheet& sheet);

// "label<TAB>value" lines, each ended by a line feed: two columns when pasted into a spreadsheet.
std::string ResultsText(const ResultSheet& sheet);

// The text with each tab, carriage return and line feed made a space, so it stays one cell.
std::string OneCellText(std::string text);

}  // namespace kurvo
