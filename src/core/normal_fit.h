// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/analysis_state.h"
#include "core/interval_layout.h"
#include "core/result_output.h"

namespace kurvo {

// Theoretical probabilities and frequencies of the normal law, read from the density grid's
// texts, and the four maxima that scale the chart.
void FitNormalLaw(AnalysisState& state, const IntervalLayout& layout, ResultOutput& output);

}  // namespace kurvo
