// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/analysis_state.h"
#include "core/result_output.h"

namespace kurvo {

// Empties the chart and the previous results, checks the identification and the value cells,
// and parses the cells into SampleValues, keeping what it read in the record. False when a
// check stopped the command.
bool IntakeSample(AnalysisState& state, ResultOutput& output);

}  // namespace kurvo
