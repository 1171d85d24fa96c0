// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/second_opinion_text.h"

#include "core/number_rules.h"

namespace kurvo {
namespace {

constexpr int kDigits = 15;
constexpr int kValueDecimals = 4;
constexpr int kShapeDecimals = 3;

std::string Value(double x, char separator) {
    return FormatFixed(x, kDigits, kValueDecimals, separator);
}

std::string Shape(const std::optional<ShapeEstimate>& estimate, char separator) {
    if (!estimate) {
        return "немає: усі значення однакові";
    }
    return FormatFixed(estimate->value, kDigits, kShapeDecimals, separator) + " ± " +
           FormatFixed(estimate->standardError, kDigits, kShapeDecimals, separator);
}

std::string Rows(const std::vector<int>& rows) {
    if (rows.empty()) {
        return "немає";
    }
    std::string text = rows.size() == 1 ? "рядок " : "рядки ";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += (i == 0 ? "" : ", ") + WholeNumberText(rows[i]);
    }
    return text;
}

std::string Normality(const std::optional<ShapiroWilkResult>& result, char separator) {
    if (!result) {
        return "не обчислюється: усі значення однакові";
    }
    return "W = " + StatisticText(result->w, separator) +
           "; p = " + ProbabilityText(result->p, separator);
}

}  // namespace

std::string ProbabilityText(double p, char separator) {
    return FormatSignificantDigits(p, 4, separator);
}

std::string StatisticText(double w, char separator) {
    return FormatFixed(w, kDigits, kValueDecimals, separator);
}

std::vector<OpinionLine> SecondOpinionLines(const SecondOpinion& opinion, double groupedMean,
                                            double groupedDeviation, char separator) {
    return {
        {"Середнє за значеннями x̄", Value(opinion.rawMean, separator)},
        {"Середнє за інтервалами X̄", FormatGeneral(groupedMean, separator)},
        {"Стандартне відхилення за значеннями s (n − 1)",
         Value(opinion.rawStandardDeviation, separator)},
        {"Стандартне відхилення за інтервалами S", FormatGeneral(groupedDeviation, separator)},
        {"Асиметрія ± стандартна похибка", Shape(opinion.skewness, separator)},
        {"Ексцес ± стандартна похибка", Shape(opinion.kurtosis, separator)},
        {"95 % довірчий інтервал середнього", Value(opinion.meanConfidence95[0], separator) +
                                                  " … " +
                                                  Value(opinion.meanConfidence95[1], separator)},
        {"Значення далі 3 s від x̄", Rows(opinion.outlierRows)},
        {"Критерій Шапіро–Вілка", Normality(opinion.shapiroWilk, separator)},
    };
}

}  // namespace kurvo
