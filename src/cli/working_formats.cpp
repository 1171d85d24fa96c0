// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/working_formats.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cli/display_width.h"
#include "core/decimal_separator.h"
#include "core/interval_table_text.h"

namespace kurvo {
namespace {

// Turns one calculation record into two printed forms: JSON members to be placed inside an object,
// and an aligned plain-text table. For JSON, each value is first made into text by the Number
// overloads or Intervals, then Member puts it behind its key with a leading comma, so the object
// must already hold a member before these. The table takes finished cells from
// MakeIntervalTableText and only measures and pads them. Neither form changes the record.
std::string Number(double value) {
    // The shortest round-trip text of a double has at most 24 characters, as in
    // -2.2250738585072014e-308, so the conversion cannot run out of room. No terminating zero is
    // written; result.ptr marks the end.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Number(const std::optional<double>& value) {
    return value ? Number(*value) : "null";
}

std::string Member(const char* key, const std::string& value) {
    return std::string(", \"") + key + "\": " + value;
}

std::string Intervals(const CalculationRecord& record) {
    std::string list = "[";
    for (std::size_t j = 0; j < record.intervals.size(); ++j) {
        const IntervalRecord& i = record.intervals[j];
        list += j == 0 ? "" : ", ";
        list += "{\"lower\": " + Number(i.lower) + ", \"upper\": " + Number(i.upper) +
                ", \"midpoint\": " + Number(i.midpoint) +
                ", \"m\": " + std::to_string(i.frequency) +
                ", \"Pu\": " + Number(i.empiricalProbability) +
                ", \"u\": " + Number(i.standardDistance) + ", \"phi\": " + Number(i.density) +
                ", \"P\": " + Number(i.theoreticalProbability) +
                ", \"m_expected\": " + Number(i.theoreticalFrequency) +
                ", \"term\": " + Number(i.term) + "}";
    }
    return list + "]";
}

}  // namespace

std::string WorkingJsonMembers(const CalculationRecord& record) {
    // The same names in the same order as in the return below, so that the set of members does not
    // depend on the outcome; a key added to one place must be added to the other.
    const char* keys[] = {"p_value",        "intervals",     "raw_mean",   "raw_standard_deviation",
                          "skewness",       "kurtosis",      "mean_ci_95", "outlier_rows",
                          "shapiro_wilk_w", "shapiro_wilk_p"};
    if (!record.Completed() || !record.secondOpinion) {
        std::string members;
        for (const char* key : keys) {
            members += Member(key, "null");
        }
        return members;
    }
    const SecondOpinion& opinion = *record.secondOpinion;
    const auto value = [](const std::optional<ShapeEstimate>& estimate) {
        return estimate ? Number(estimate->value) : "null";
    };
    std::string rows = "[";
    for (std::size_t i = 0; i < opinion.outlierRows.size(); ++i) {
        // Rows 3 and 7 give "[3, 7]"; without outliers the list is "[]", not null.
        rows += (i == 0 ? "" : ", ") + std::to_string(opinion.outlierRows[i]);
    }
    rows += "]";
    const auto& normality = opinion.shapiroWilk;
    return Member("p_value", Number(record.pValue)) + Member("intervals", Intervals(record)) +
           Member("raw_mean", Number(opinion.rawMean)) +
           Member("raw_standard_deviation", Number(opinion.rawStandardDeviation)) +
           Member("skewness", value(opinion.skewness)) +
           Member("kurtosis", value(opinion.kurtosis)) +
           Member("mean_ci_95", "[" + Number(opinion.meanConfidence95[0]) + ", " +
                                    Number(opinion.meanConfidence95[1]) + "]") +
           Member("outlier_rows", rows) +
           Member("shapiro_wilk_w", normality ? Number(normality->w) : "null") +
           Member("shapiro_wilk_p", normality ? Number(normality->p) : "null");
}

std::string WorkingAsText(const CalculationRecord& record) {
    const IntervalTableText table = MakeIntervalTableText(record, DecimalSeparator());
    if (table.rows.empty()) {
        return "";
    }
    // The header goes in as a line of its own, so it is measured and padded like the rows.
    std::vector<IntervalTableRow> lines = {IntervalTableHeader()};
    lines.insert(lines.end(), table.rows.begin(), table.rows.end());
    std::array<std::size_t, kIntervalTableColumns> widths{};
    for (const IntervalTableRow& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
        }
    }
    std::string out;
    for (const IntervalTableRow& line : lines) {
        std::string text = " ";
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Pads on the left, so cells end flush right: in a column 6 wide, a cell of width 4
            // gets 6 + 1 - 4 = 3 spaces. The widths were taken over these same lines, so the
            // unsigned difference never drops below 1.
            text += std::string(widths[c] + 1 - DisplayWidth(line[c]), ' ') + line[c];
        }
        out += text + '\n';
    }
    for (const std::string& note : table.notes) {
        out += "  " + note + '\n';
    }
    return out;
}

}  // namespace kurvo
