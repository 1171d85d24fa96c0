// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// core/: the number rules, the analysis and its record; plain C++, no Qt.
//
// The Calculate command: intake, layout, grouping, normal fit, plotting and Pearson's test.

#include "core/analysis_state.h"
#include "core/analysis_window.h"
#include "core/calculation_record.h"

namespace kurvo {

// Runs the whole command against the window, keeping in `record` (anew) what it read and
// computed, and where and why it stopped. Failures of the number rules propagate as
// FloatingPointError after every result computed before them has been written and recorded.
void CalculateClick(AnalysisState& state, AnalysisWindow& window, CalculationRecord& record);

}  // namespace kurvo
