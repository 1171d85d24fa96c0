// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pearson's chi-square test of the sample's agreement with the fitted normal law, and where the
// test panel shows its outcome.

#include "core/analysis_state.h"
#include "core/result_output.h"

namespace kurvo {

struct PanelPosition {
    int x;
    int y;
};

// Where the test panel gets the relation sign and the last word of the verdict.
inline constexpr PanelPosition kRelationSignPosition{70, 30};
inline constexpr PanelPosition kVerdictWordPosition{3, 110};

// Pearson's chi-square against the critical value at 0.05: Edit16, Edit14, Edit15 and the
// sign and verdict word painted on the test panel.
void TestAgreement(const AnalysisState& state, ResultOutput& output);

}  // namespace kurvo
