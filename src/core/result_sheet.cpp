/*
 * Turns a sheet of already formatted result texts into an ordered list of keyed, labelled rows,
 * and that list into tab-separated text. ResultRows does no calculation or number formatting of
 * its own apart from writing out n; it copies the sheet's field texts and asks VerdictSentence for
 * the closing sentence. ResultsText builds on ResultRows and passes each value through
 * OneCellText, so one row stays one line. ResultSampleSize supplies the n a sheet should carry,
 * with 0 standing for no results.
 */
#include "core/result_sheet.h"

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

// The interval count decides, not the sample: values may already be loaded while no calculation
// has laid out intervals, and n must then read as 0.
int ResultSampleSize(const AnalysisState& state) {
    return state.IntervalCount > 0 ? static_cast<int>(state.SampleValues.size()) : 0;
}

std::vector<ResultRow> ResultRows(const ResultSheet& sheet) {
    std::vector<ResultRow> rows;
    rows.push_back({"identification", "Ідентифікаційні дані", sheet.identification});
    // Zero means there are no kept results, so the row stays but its value is blank instead of
    // "0".
    rows.push_back(
        {"sample_size", "n", sheet.sampleSize > 0 ? std::to_string(sheet.sampleSize) : ""});
    // Field subtracts one from the enumerator to index fieldTexts, so Edit1 reads element 0 and
    // Edit13 element 12.
    for (const FieldRow& row : kParameterRows) {
        rows.push_back({row.key, row.label, sheet.Field(row.field)});
    }
    // The significance level is fixed and always painted with the comma.
    rows.push_back({"significance_level", "α", "0,05"});
    // f is shown first although its field, Edit16, comes after the two X² fields.
    rows.push_back({"degrees_of_freedom", "f", sheet.Field(ResultField::Edit16)});
    rows.push_back({"chi_square", "X²", sheet.Field(ResultField::Edit14)});
    rows.push_back({"chi_square_critical", "X²α", sheet.Field(ResultField::Edit15)});
    rows.push_back({"relation", "X² порівняно з X²α", sheet.verdict.relationSign});
    rows.push_back({"verdict", "Висновок", VerdictSentence(sheet.verdict.word)});
    return rows;
}

std::string ResultsText(const ResultSheet& sheet) {
    std::string text;
    for (const ResultRow& row : ResultRows(sheet)) {
        text += row.label + '\t' + OneCellText(row.value) + '\n';
    }
    return text;
}

// Replaces just the three characters that would break a tab-separated line; other control
// characters pass through unchanged.
std::string OneCellText(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace kurvo
