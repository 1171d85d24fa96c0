// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Load command: a sample file's lines become the grid's values and the sample size.

#include "core/analysis_state.h"
#include "io/file_dialogs.h"
#include "io/sample_window.h"

namespace kurvo {

// Throws CommandFailure when the chosen file cannot be read; the grid is then untouched.
void DownloadClick(AnalysisState& state, SampleWindow& window, FileDialogs& dialogs);

}  // namespace kurvo
