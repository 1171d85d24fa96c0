// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Giving the grid a sample size the way Load does: the selector's item, the rows and their
// numbers, and the length of the sample, without the selector's own handler.

#include "core/analysis_state.h"
#include "io/sample_window.h"

namespace kurvo {

// `size` is one of the sample sizes.
void AdoptSampleSize(int size, AnalysisState& state, SampleWindow& window);

}  // namespace kurvo
