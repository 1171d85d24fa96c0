// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results of the last calculation, kept for the coordinate switch and reset by Clear.

#include <cstdint>
#include <vector>

namespace kurvo {

enum CoordinateModes : std::int32_t { kProbabilityCoordinates = 0, kFrequencyCoordinates = 1 };

struct AnalysisState {
    // What the chart shows (RadioGroup1): a CoordinateModes value.
    std::int32_t CoordinateMode = kProbabilityCoordinates;
    std::int32_t IntervalCount = 0;  // k', shown in Edit5
    std::int32_t MaxFrequency = 0;   // the largest of Frequencies
    double Mean = 0;                 // Edit10
    double StdDev = 0;               // S, Edit11, rounded to hundredths
    double Variance = 0;             // S², Edit12, rounded to hundredths
    double CorrectedMin = 0;         // X'min, Edit8: the start of the first interval
    double CorrectedMax = 0;         // X'max, Edit9: the end of the last interval
    // The largest values of the series below; they set the top of the chart's left axis.
    double MaxEmpiricalProbability = 0;
    double MaxTheoreticalProbability = 0;
    double MaxTheoreticalFrequency = 0;
    std::vector<double> SampleValues;  // the values of StringGrid1, as last read by Calculate
    // Per interval, in order:
    std::vector<double> Midpoints;                 // the x of every chart point
    std::vector<std::int32_t> Frequencies;         // observed counts m
    std::vector<double> EmpiricalProbabilities;    // m / n
    std::vector<double> TheoreticalProbabilities;  // P of the fitted normal law
    std::vector<double> TheoreticalFrequencies;    // n P

    // What a new calculation forgets before it checks anything.
    void ResetResults();
    // The empty state after Clear: also the maxima; CoordinateMode and SampleValues stay.
    void ResetAll();
};

}  // namespace kurvo
