// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/second_opinion_text.h"

#include "core/number_rules.h"
#include "core/translated_text.h"

namespace kurvo {
namespace {

constexpr int kDigits = 15;
constexpr int kValueDecimals = 4;
constexpr int kShapeDecimals = 3;

std::string Value(double x, char separator) {
    return FormatFixed(x, kDigits, kValueDecimals, separator);
}

// An unset estimate means EstimateShape found no spread, which is what the replacement text says.
// Otherwise the value and its standard error share the same three decimals.
std::string Shape(const std::optional<ShapeEstimate>& estimate, char separator) {
    if (!estimate) {
        return Translated(KURVO_TEXT("SecondOpinion", "немає: усі значення однакові"));
    }
    return FormatFixed(estimate->value, kDigits, kShapeDecimals, separator) + " ± " +
           FormatFixed(estimate->standardError, kDigits, kShapeDecimals, separator);
}

// Joins the numbers first and hands them over as one argument, so a translation can put the whole
// list where its grammar needs it. Row 7 alone uses the singular wording; rows 3 and 7 give "3, 7"
// after the plural one.
std::string Rows(const std::vector<int>& rows) {
    if (rows.empty()) {
        return Translated(KURVO_TEXT("SecondOpinion", "немає"));
    }
    std::string numbers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        numbers += (i == 0 ? "" : ", ") + WholeNumberText(rows[i]);
    }
    return Translated(rows.size() == 1 ? KURVO_TEXT("SecondOpinion", "рядок %1")
                                       : KURVO_TEXT("SecondOpinion", "рядки %1"),
                      {numbers});
}

// The text for a missing result names equal values as the reason. That holds for the program's
// samples of 20 to 50 values, which lie within the size limits of ShapiroWilk, so a lack of spread
// is the only other way to get none.
std::string Normality(const std::optional<ShapiroWilkResult>& result, char separator) {
    if (!result) {
        return Translated(KURVO_TEXT("SecondOpinion", "не обчислюється: усі значення однакові"));
    }
    return "W = " + StatisticText(result->w, separator) +
           "; p = " + ProbabilityText(result->p, separator);
}

}  // namespace

// Significant digits keep a very small probability readable, where a fixed four decimals would
// show 0.00001 as zero. ResultRows uses the same function, so the result rows and the opinion
// lines agree.
std::string ProbabilityText(double p, char separator) {
    return FormatSignificant(p, 4, separator);
}

// Fixed decimals suit W, which cannot exceed 1. Shared with ResultRows for the same reason as
// ProbabilityText.
std::string StatisticText(double w, char separator) {
    return FormatFixed(w, kDigits, kValueDecimals, separator);
}

// Sets each raw figure directly above its counterpart from the intervals, so the two can be
// compared. The raw ones get four fixed decimals, while the interval figures go through
// FormatGeneral. The nine lines are always present; a figure that could not be formed is replaced
// by a text. The separator comes from the caller and is used for every number with a decimal part.
std::vector<OpinionLine> SecondOpinionLines(const SecondOpinion& opinion, double groupedMean,
                                            double groupedDeviation, char separator) {
    return {
        {Translated(KURVO_TEXT("SecondOpinion", "Середнє за значеннями x̄")),
         Value(opinion.rawMean, separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "Середнє за інтервалами X̄")),
         FormatGeneral(groupedMean, separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "Стандартне відхилення за значеннями s (n − 1)")),
         Value(opinion.rawStandardDeviation, separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "Стандартне відхилення за інтервалами S")),
         FormatGeneral(groupedDeviation, separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "Асиметрія ± стандартна похибка")),
         Shape(opinion.skewness, separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "Ексцес ± стандартна похибка")),
         Shape(opinion.kurtosis, separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "95 % довірчий інтервал середнього")),
         Value(opinion.meanConfidence95[0], separator) + " … " +
             Value(opinion.meanConfidence95[1], separator)},
        {Translated(KURVO_TEXT("SecondOpinion", "Значення далі 3 s від x̄")),
         Rows(opinion.outlierRows)},
        {Translated(KURVO_TEXT("SecondOpinion", "Критерій Шапіро–Вілка")),
         Normality(opinion.shapiroWilk, separator)},
    };
}

}  // namespace kurvo
