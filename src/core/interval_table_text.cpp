// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/interval_table_text.h"

#include "core/number_rules.h"
#include "core/second_opinion_text.h"
#include "core/translated_text.h"

namespace kurvo {
namespace {

// Renders a completed calculation as table text: a header, a line per interval, a totals line and
// notes that qualify the result. MakeIntervalTableText formats numbers the record already holds
// and adds up only the probabilities itself. IntervalTableTsv joins header, rows and notes into
// tab-separated text. The header is translated apart from the rows, so both must keep the same
// column order.
constexpr CatalogueText kHeader[kIntervalTableColumns] = {
    KURVO_TEXT("CalculationTable", "№"),
    KURVO_TEXT("CalculationTable", "Нижня межа"),
    KURVO_TEXT("CalculationTable", "Верхня межа"),
    KURVO_TEXT("CalculationTable", "xj"),
    KURVO_TEXT("CalculationTable", "mj"),
    KURVO_TEXT("CalculationTable", "Puj"),
    KURVO_TEXT("CalculationTable", "uj"),
    KURVO_TEXT("CalculationTable", "φ(uj)"),
    KURVO_TEXT("CalculationTable", "Pj"),
    KURVO_TEXT("CalculationTable", "m′j"),
    KURVO_TEXT("CalculationTable", "(mj − m′j)²/m′j"),
};

// The number of decimals the exercise writes each column with.
constexpr int kProbabilityDecimals = 4;  // Pu, φ from the four-place table, P
constexpr int kDistanceDecimals = 2;     // u, already rounded to hundredths
constexpr int kFrequencyDecimals = 3;    // m′ and the terms
constexpr int kDigits = 15;
// Below this expected count the chi-square approximation is commonly held unreliable.
constexpr double kSmallestExpected = 5;
// The borderline note spells out the digits 05 itself, so its text must change together with this
// value.
constexpr double kSignificance = 0.05;

std::string Fixed(double x, int decimals, char separator) {
    return FormatFixed(x, kDigits, decimals, separator);
}

// With no expected frequency the ratio has no value: observed values show infinity, an empty
// interval a dash. In the remaining case the term must be set, since it is read without a check.
std::string TermText(const IntervalRecord& interval, char separator) {
    if (interval.theoreticalFrequency == 0) {
        return interval.frequency > 0 ? "∞" : "—";
    }
    return Fixed(*interval.term, kFrequencyDecimals, separator);
}

std::string NumberList(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        text += (i == 0 ? "" : ", ") + WholeNumberText(numbers[i]);
    }
    return text;
}

}  // namespace

IntervalTableRow IntervalTableHeader() {
    IntervalTableRow header;
    for (std::size_t i = 0; i < header.size(); ++i) {
        header[i] = Translated(kHeader[i]);
    }
    return header;
}

IntervalTableText MakeIntervalTableText(const CalculationRecord& record, char separator) {
    IntervalTableText table;
    // A stopped run may have intervals whose later columns still hold their initial zeros, which
    // would read as results.
    if (!record.Completed()) {
        return table;
    }
    Extended probabilitySum = 0;
    std::vector<int> sparse;
    for (std::size_t j = 0; j < record.intervals.size(); ++j) {
        const IntervalRecord& interval = record.intervals[j];
        const int number = static_cast<int>(j) + 1;
        table.rows.push_back({
            WholeNumberText(number),
            FormatGeneral(interval.lower, separator),
            FormatGeneral(interval.upper, separator),
            FormatGeneral(interval.midpoint, separator),
            WholeNumberText(interval.frequency),
            Fixed(interval.empiricalProbability, kProbabilityDecimals, separator),
            Fixed(interval.standardDistance, kDistanceDecimals, separator),
            Fixed(interval.density, kProbabilityDecimals, separator),
            Fixed(interval.theoreticalProbability, kProbabilityDecimals, separator),
            Fixed(interval.theoreticalFrequency, kFrequencyDecimals, separator),
            TermText(interval, separator),
        });
        // Adds the unrounded values, so the total can differ from a sum of the printed ones:
        // 0.12344 twice gives 0.2469, while 0.1234 twice gives 0.2468.
        probabilitySum += interval.theoreticalProbability;
        // Compares the unrounded frequency: 4.9996 is printed as 5.000 and still listed.
        if (interval.theoreticalFrequency < kSmallestExpected) {
            sparse.push_back(number);
        }
    }
    // The blank cells keep the later totals under their own columns. X² is the field's text, so
    // the table repeats what the window shows.
    table.rows.push_back(
        {"Σ", "", "", "", WholeNumberText(record.sampleSize), "", "", "",
         Fixed(static_cast<double>(probabilitySum), kProbabilityDecimals, separator), "",
         Translated(KURVO_TEXT("CalculationTable", "X² = %1"),
                    {record.Field(ResultField::Edit14).text})});

    if (record.pValue) {
        const std::string p = ProbabilityText(*record.pValue, separator);
        table.notes.push_back(
            Translated(KURVO_TEXT("CalculationTable", "p = P(χ² ≥ X²) при f = %1: %2."),
                       {record.Field(ResultField::Edit16).text, p}));
        // The p-value comes from X² before its rounding and the verdict from the rounded one, so
        // close to the critical value the two can disagree.
        if (record.verdict == Verdict::Accepted && *record.pValue < kSignificance) {
            table.notes.push_back(Translated(
                KURVO_TEXT("CalculationTable",
                           "Випадок на межі: за округленим X² гіпотеза приймається, але p = %1 "
                           "менше за %2."),
                {p, std::string("0") + separator + "05"}));
        }
    }
    if (!sparse.empty()) {
        // The noun changes its ending with the number of intervals, so each case has a whole
        // sentence of its own to translate.
        table.notes.push_back(Translated(
            sparse.size() == 1
                ? KURVO_TEXT("CalculationTable",
                             "Теоретична частота m′j менша за 5 в інтервалі %1: наближення χ² тут "
                             "неточне.")
                : KURVO_TEXT("CalculationTable",
                             "Теоретична частота m′j менша за 5 в інтервалах %1: наближення χ² "
                             "тут неточне."),
            {NumberList(sparse)}));
    }
    return table;
}

std::string IntervalTableTsv(const IntervalTableText& table) {
    std::string text;
    const auto line = [&text](const IntervalTableRow& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A tab goes before each cell but the first, so empty cells still hold their place.
            text += (i == 0 ? "" : "\t") + row[i];
        }
        text += '\n';
    };
    // Without this check an uncompleted run would give a lone header line.
    if (table.rows.empty()) {
        return text;
    }
    line(IntervalTableHeader());
    for (const IntervalTableRow& row : table.rows) {
        line(row);
    }
    for (const std::string& note : table.notes) {
        // Notes follow the rows as lines of their own, outside the column layout.
        text += note + '\n';
    }
    return text;
}

}  // namespace kurvo
