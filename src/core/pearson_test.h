#pragma once

#include "core/analysis_state.h"
#include "core/analysis_window.h"

namespace kurvo {

struct PanelPoint {
    int x;
    int y;
};

// Where the relation sign ("<", "=", ">") and the verdict word are painted on the test panel.
inline constexpr PanelPoint kRelationSignAt{70, 30};
inline constexpr PanelPoint kVerdictWordAt{3, 110};

// Pearson's chi-square against the critical value at 0.05: Edit16, Edit14, Edit15 and the
// sign and verdict word painted on the test panel.
void TestAgreement(const AnalysisState& state, AnalysisWindow& window);

}  // namespace kurvo
