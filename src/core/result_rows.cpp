// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/result_rows.h"

#include "core/decimal_separator.h"
#include "core/second_opinion_text.h"
#include "core/translated_text.h"
#include "core/verdict_text.h"

namespace kurvo {
namespace {

// Ties one parameter row's stable key to its label and to the record field it reads. The label
// stays a catalogue entry here, because the table is a compile-time constant; ResultRows calls
// Translated on it each time it builds the list.
struct FieldRow {
    const char* key;
    CatalogueText label;
    ResultField field;
};

// The parameter panel's rows from top to bottom; X̄ is X with a combining macron.
constexpr FieldRow kParameterRows[] = {
    {"x_min", KURVO_TEXT("ResultRows", "Xmin, мм"), ResultField::Edit1},
    {"x_max", KURVO_TEXT("ResultRows", "Xmax, мм"), ResultField::Edit2},
    {"range", KURVO_TEXT("ResultRows", "R, мм"), ResultField::Edit3},
    {"interval_count", KURVO_TEXT("ResultRows", "k"), ResultField::Edit4},
    {"interval_count_corrected", KURVO_TEXT("ResultRows", "k′"), ResultField::Edit5},
    {"interval_width", KURVO_TEXT("ResultRows", "h, мм"), ResultField::Edit6},
    {"interval_width_corrected", KURVO_TEXT("ResultRows", "h′, мм"), ResultField::Edit7},
    {"x_min_corrected", KURVO_TEXT("ResultRows", "X′min, мм"), ResultField::Edit8},
    {"x_max_corrected", KURVO_TEXT("ResultRows", "X′max, мм"), ResultField::Edit9},
    {"mean", KURVO_TEXT("ResultRows", "X\u0304, мм"), ResultField::Edit10},
    {"standard_deviation", KURVO_TEXT("ResultRows", "S, мм"), ResultField::Edit11},
    {"variance", KURVO_TEXT("ResultRows", "S², мм²"), ResultField::Edit12},
    {"scattering_field", KURVO_TEXT("ResultRows", "W, мм"), ResultField::Edit13},
};

}  // namespace

// Pushes the same 24 rows in the same order whatever the record holds, and leaves a value blank
// instead of dropping its row. ChecksAsTsv depends on this: it takes its header from an empty
// record and expects every file's values to fall under the same columns.
std::vector<ResultRow> ResultRows(const CalculationRecord& record) {
    const auto text = [&record](ResultField field) { return record.Field(field).text; };
    // An empty text is what marks a field as not reached, so the stored double is not consulted in
    // that case. A field showing "0" therefore yields the number 0, while a blank one yields no
    // number at all.
    const auto number = [&record](ResultField field) -> std::optional<double> {
        const ShownValue& shown = record.Field(field);
        return shown.text.empty() ? std::nullopt : std::optional<double>(shown.value);
    };
    // Read once, so the p-value and both Shapiro–Wilk figures of one list share the same decimal
    // separator.
    const char separator = DecimalSeparator();
    std::vector<ResultRow> rows;
    rows.push_back({"identification", Translated(KURVO_TEXT("ResultRows", "Ідентифікаційні дані")),
                    record.identification, ResultGroup::Identification, std::nullopt});
    // IntakeSample sets sampleSize before it checks the cells, so a refused record can already
    // hold a count. Testing HasIntervals keeps that count out of both the text and the number
    // until there are results for it to describe.
    rows.push_back(
        {"sample_size", Translated(KURVO_TEXT("ResultRows", "n")),
         record.HasIntervals() ? std::to_string(record.sampleSize) : "", ResultGroup::Parameters,
         record.HasIntervals() ? std::optional<double>(record.sampleSize) : std::nullopt});
    for (const FieldRow& row : kParameterRows) {
        rows.push_back({row.key, Translated(row.label), text(row.field), ResultGroup::Parameters,
                        number(row.field)});
    }
    // The significance level is fixed and always painted with the comma.
    rows.push_back({"significance_level", Translated(KURVO_TEXT("ResultRows", "α")), "0,05",
                    ResultGroup::Test, 0.05});
    // The test rows follow reading order, not field order: f comes from Edit16 and stands before
    // X² from Edit14 and X²α from Edit15.
    rows.push_back({"degrees_of_freedom", Translated(KURVO_TEXT("ResultRows", "f")),
                    text(ResultField::Edit16), ResultGroup::Test, number(ResultField::Edit16)});
    rows.push_back({"chi_square", Translated(KURVO_TEXT("ResultRows", "X²")),
                    text(ResultField::Edit14), ResultGroup::Test, number(ResultField::Edit14)});
    rows.push_back({"chi_square_critical", Translated(KURVO_TEXT("ResultRows", "X²α")),
                    text(ResultField::Edit15), ResultGroup::Test, number(ResultField::Edit15)});
    // The relation is a sign rather than a quantity, so the row has no number even when the sign
    // is present.
    rows.push_back({"relation", Translated(KURVO_TEXT("ResultRows", "X² порівняно з X²α")),
                    record.relation ? RelationSign(*record.relation) : "", ResultGroup::Test,
                    std::nullopt});
    rows.push_back({"verdict", Translated(KURVO_TEXT("ResultRows", "Висновок")),
                    VerdictSentence(record.verdict), ResultGroup::Verdict, std::nullopt});
    // The optional p-value is passed on as the row's number unchanged, so text and number are
    // present or absent together.
    rows.push_back({"p_value", Translated(KURVO_TEXT("ResultRows", "p для X²")),
                    record.pValue ? ProbabilityText(*record.pValue, separator) : "",
                    ResultGroup::Probabilities, record.pValue});
    // Empty in two cases: the record has no second opinion, or it has one whose Shapiro–Wilk test
    // gave no result. The conditional produces a temporary optional, and binding it to a const
    // reference keeps it alive until the function returns, so both rows below can use it.
    const auto& normality = record.secondOpinion ? record.secondOpinion->shapiroWilk
                                                 : std::optional<ShapiroWilkResult>{};
    rows.push_back({"shapiro_wilk_w", Translated(KURVO_TEXT("ResultRows", "Шапіро–Вілк W")),
                    normality ? StatisticText(normality->w, separator) : "",
                    ResultGroup::Probabilities,
                    normality ? std::optional<double>(normality->w) : std::nullopt});
    rows.push_back({"shapiro_wilk_p", Translated(KURVO_TEXT("ResultRows", "Шапіро–Вілк p")),
                    normality ? ProbabilityText(normality->p, separator) : "",
                    ResultGroup::Probabilities,
                    normality ? std::optional<double>(normality->p) : std::nullopt});
    return rows;
}

// Copies the matching rows in one pass, which keeps their relative order. A group without matches
// gives an empty vector, and the copies do not depend on the input list afterwards.
std::vector<ResultRow> RowsOf(const std::vector<ResultRow>& rows, ResultGroup group) {
    std::vector<ResultRow> chosen;
    for (const ResultRow& row : rows) {
        if (row.group == group) {
            chosen.push_back(row);
        }
    }
    return chosen;
}

// Only the value goes through OneCellText. Labels come from the program's own catalogue, while a
// value such as the identification is typed text and could carry a tab or line break that would
// split the row.
std::string ResultsText(const CalculationRecord& record) {
    std::string text;
    for (const ResultRow& row : ResultRows(record)) {
        text += row.label + '\t' + OneCellText(row.value) + '\n';
    }
    return text;
}

// Works on its own copy and replaces characters one for one, so the length stays the same and
// "a\r\nb" becomes "a", two spaces and "b".
std::string OneCellText(std::string text) {
    for (char& c : text) {
        // The cast matters where char is signed: the bytes of Cyrillic letters in UTF-8 are 0x80
        // and above, would compare as negative, and would all be turned into spaces.
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return text;
}

}  // namespace kurvo
