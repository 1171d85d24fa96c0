// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/analysis_state.h"
#include "core/interval_layout.h"
#include "core/result_output.h"

namespace kurvo {

// Frequencies, empirical probabilities, grouped mean, S, S^2 and W; Edit10..Edit13.
void GroupSample(AnalysisState& state, const IntervalLayout& layout, ResultOutput& output);

}  // namespace kurvo
