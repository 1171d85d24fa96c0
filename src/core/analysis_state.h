#pragma once
// The results of the last calculation, kept for the coordinate switch and reset by Clear.

#include <cstdint>
#include <vector>

namespace kurvo {

enum CoordinateModes : std::int32_t { kProbabilityCoordinates = 0, kFrequencyCoordinates = 1 };

struct AnalysisState {
    std::int32_t CoordinateMode = kProbabilityCoordinates;
    std::int32_t IntervalCount = 0;
    std::int32_t MaxFrequency = 0;
    double Mean = 0;
    double StdDev = 0;
    double Variance = 0;
    double CorrectedMin = 0;
    double CorrectedMax = 0;
    double MaxEmpiricalProbability = 0;
    double MaxTheoreticalProbability = 0;
    double MaxTheoreticalFrequency = 0;
    std::vector<double> SampleValues;
    std::vector<double> Midpoints;
    std::vector<std::int32_t> Frequencies;
    std::vector<double> EmpiricalProbabilities;
    std::vector<double> TheoreticalProbabilities;
    std::vector<double> TheoreticalFrequencies;

    // What a new calculation forgets before it checks anything.
    void ResetResults();
    // The empty state after Clear: also the maxima; CoordinateMode and SampleValues stay.
    void ResetAll();
};

}  // namespace kurvo
