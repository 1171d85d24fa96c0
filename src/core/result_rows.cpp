// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/result_rows.h"

#include "core/decimal_separator.h"
#include "core/second_opinion_text.h"
#include "core/verdict_text.h"

namespace kurvo {
namespace {

struct FieldRow {
    const char* key;
    const char* label;
    ResultField field;
};

// The parameter panel's rows from top to bottom; X̄ is X with a combining macron.
constexpr FieldRow kParameterRows[] = {
    {"x_min", "Xmin, мм", ResultField::Edit1},
    {"x_max", "Xmax, мм", ResultField::Edit2},
    {"range", "R, мм", ResultField::Edit3},
    {"interval_count", "k", ResultField::Edit4},
    {"interval_count_corrected", "k′", ResultField::Edit5},
    {"interval_width", "h, мм", ResultField::Edit6},
    {"interval_width_corrected", "h′, мм", ResultField::Edit7},
    {"x_min_corrected", "X′min, мм", ResultField::Edit8},
    {"x_max_corrected", "X′max, мм", ResultField::Edit9},
    {"mean", "X\u0304, мм", ResultField::Edit10},
    {"standard_deviation", "S, мм", ResultField::Edit11},
    {"variance", "S², мм²", ResultField::Edit12},
    {"scattering_field", "W, мм", ResultField::Edit13},
};

}  // namespace

std::vector<ResultRow> ResultRows(const CalculationRecord& record) {
    const auto text = [&record](ResultField field) { return record.Field(field).text; };
    const char separator = DecimalSeparator();
    std::vector<ResultRow> rows;
    rows.push_back({"identification", "Ідентифікаційні дані", record.identification,
                    ResultGroup::Identification});
    rows.push_back({"sample_size", "n",
                    record.HasIntervals() ? std::to_string(record.sampleSize) : "",
                    ResultGroup::Parameters});
    for (const FieldRow& row : kParameterRows) {
        rows.push_back({row.key, row.label, text(row.field), ResultGroup::Parameters});
    }
    // The significance level is fixed and always painted with the comma.
    rows.push_back({"significance_level", "α", "0,05", ResultGroup::Test});
    rows.push_back({"degrees_of_freedom", "f", text(ResultField::Edit16), ResultGroup::Test});
    rows.push_back({"chi_square", "X²", text(ResultField::Edit14), ResultGroup::Test});
    rows.push_back({"chi_square_critical", "X²α", text(ResultField::Edit15), ResultGroup::Test});
    rows.push_back({"relation", "X² порівняно з X²α",
                    record.relation ? RelationSign(*record.relation) : "", ResultGroup::Test});
    rows.push_back({"verdict", "Висновок", VerdictSentence(record.verdict), ResultGroup::Verdict});
    rows.push_back({"p_value", "p для X²",
                    record.pValue ? ProbabilityText(*record.pValue, separator) : "",
                    ResultGroup::Probabilities});
    const auto& normality = record.secondOpinion ? record.secondOpinion->shapiroWilk
                                                 : std::optional<ShapiroWilkResult>{};
    rows.push_back({"shapiro_wilk_w", "Шапіро–Вілк W",
                    normality ? StatisticText(normality->w, separator) : "",
                    ResultGroup::Probabilities});
    rows.push_back({"shapiro_wilk_p", "Шапіро–Вілк p",
                    normality ? ProbabilityText(normality->p, separator) : "",
                    ResultGroup::Probabilities});
    return rows;
}

std::vector<ResultRow> RowsOf(const std::vector<ResultRow>& rows, ResultGroup group) {
    std::vector<ResultRow> chosen;
    for (const ResultRow& row : rows) {
        if (row.group == group) {
            chosen.push_back(row);
        }
    }
    return chosen;
}

std::string ResultsText(const CalculationRecord& record) {
    std::string text;
    for (const ResultRow& row : ResultRows(record)) {
        text += row.label + '\t' + OneCellText(row.value) + '\n';
    }
    return text;
}

std::string OneCellText(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return text;
}

}  // namespace kurvo
