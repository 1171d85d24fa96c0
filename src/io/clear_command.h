// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Clear command: back to the empty working state, keeping the sample size and settings.

#include "core/analysis_state.h"
#include "io/clear_window.h"

namespace kurvo {

void ClearClick(AnalysisState& state, ClearWindow& window);

}  // namespace kurvo
