// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/class_table.h"

#include <algorithm>
#include <string_view>

#include "core/result_rows.h"
#include "core/translated_text.h"
#include "core/verdict_text.h"

namespace kurvo {
namespace {

// Turns calculation records into the rows of a table that compares many samples. The column list
// fixes which results appear, in what order, how they sort and whether they are printed.
// ClassColumns pairs each key with the label ResultRows gives it, and MakeClassRow walks those
// columns to pick each cell by the same key. A stopped file keeps its identification, and
// ClassSummary counts such rows by their stop message.
struct ColumnKind {
    const char* key;
    bool numeric;
    bool onReport;
};

// Each key must equal a ResultRows key exactly: one without a match yields no column at all.
constexpr ColumnKind kColumns[] = {
    {"identification", false, true},
    {"sample_size", true, true},
    {"mean", true, true},
    {"standard_deviation", true, true},
    {"degrees_of_freedom", true, false},
    {"chi_square", true, true},
    {"chi_square_critical", true, true},
    {"relation", false, false},
    {"verdict", false, true},
    {"p_value", true, true},
    {"shapiro_wilk_w", true, true},
    {"shapiro_wilk_p", true, false},
};

}  // namespace

std::vector<ClassColumn> ClassColumns() {
    // The headers are the result rows' own labels.
    const std::vector<ResultRow> rows = ResultRows(CalculationRecord{});
    std::vector<ClassColumn> columns;
    for (const ColumnKind& kind : kColumns) {
        for (const ResultRow& row : rows) {
            if (std::string_view(row.key) == kind.key) {
                columns.push_back({kind.key, row.label, kind.numeric, kind.onReport});
            }
        }
    }
    return columns;
}

ClassRow MakeClassRow(const CalculationRecord& record, std::optional<std::string> stop) {
    ClassRow row;
    row.stop = std::move(stop);
    const std::vector<ResultRow> results = ResultRows(record);
    for (const ClassColumn& column : ClassColumns()) {
        ClassCell cell;
        const std::string_view key = column.key;
        // The identification is taken even for a stopped file, so its row can still be told apart;
        // the other columns would show results of an unfinished run.
        if (key == "identification" || !row.stop) {
            for (const ResultRow& result : results) {
                if (key == result.key) {
                    cell.text = result.value;
                    cell.number = result.number;
                }
            }
        }
        // The panel's word, not the whole sentence: the column is read down, row by row.
        if (key == "verdict" && !row.stop && record.verdict) {
            cell.text = VerdictWord(*record.verdict);
            row.verdict = record.verdict;
        }
        // Pushed even when empty, so cell i belongs to column i in a stopped row as well.
        row.cells.push_back(std::move(cell));
    }
    return row;
}

std::string ClassTableName() {
    return Translated(KURVO_TEXT("ClassTable", "Таблиця класу"));
}

std::string ClassSummary(const std::vector<ClassRow>& rows) {
    // With 5 rows of which 2 carry a stop, the sentence gets 5, 3 and 2.
    const auto stopped = static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const ClassRow& row) { return row.stop.has_value(); }));
    return Translated(KURVO_TEXT("ClassTable", "Файлів: %1. Розраховано: %2. Не розраховано: %3."),
                      {std::to_string(rows.size()), std::to_string(rows.size() - stopped),
                       std::to_string(stopped)});
}

}  // namespace kurvo
