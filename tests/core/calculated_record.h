// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record of a Calculate run on given values, without a window.

#include <numeric>
#include <string>
#include <vector>

#include "core/calculate_command.h"
#include "core/floating_point_error.h"
#include "core/number_rules.h"
#include "fake_analysis_window.h"

namespace kurvo::testing {

// The record of a run on the grid's `cells`; a failure is caught as the window's guard would, and
// the record says where the run stopped.
inline CalculationRecord RecordOf(const std::vector<std::string>& cells,
                                  const std::string& identification = "Student, group 1") {
    FakeAnalysisWindow window(cells, identification);
    AnalysisState state;
    CalculationRecord record;
    try {
        CalculateClick(state, window, record);
    } catch (const FloatingPointError&) {
    }
    return record;
}

// The values typed as the grid would hold them.
inline CalculationRecord CalculatedRecord(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double v : values) {
        texts.push_back(FormatGeneral(v, ','));
    }
    return RecordOf(texts);
}

inline std::vector<double> CountingTo(int n) {
    std::vector<double> values(static_cast<std::size_t>(n));
    std::iota(values.begin(), values.end(), 1);
    return values;
}

}  // namespace kurvo::testing
