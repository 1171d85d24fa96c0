// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One student's file of a class: calculated as --results calculates it, with what its chart
// plots kept for the class report.

#include <string>

#include "cli/file_calculation.h"
#include "core/analysis_state.h"
#include "core/class_table.h"

namespace kurvo {

struct ClassMember {
    FileCalculation calculation;
    // The state the chart was plotted from; empty when the file stopped before the plot.
    AnalysisState plotted;
    bool Plotted() const { return !plotted.Midpoints.empty(); }
};

// Loads and calculates `file` (its bytes as the system names it) under its own name as the
// identification, without a window. Safe to run on a worker thread.
ClassMember CalculateClassMember(const std::string& file);

// The member's row of the class table; a file that did not calculate has its message there.
ClassRow RowOf(const ClassMember& member);

}  // namespace kurvo
