// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The working behind the verdict: the grouped-interval table behind X², its p-value and the
// notes a checker needs, as texts every view shows alike.

#include <array>
#include <string>
#include <vector>

#include "core/calculation_record.h"

namespace kurvo {

inline constexpr std::size_t kIntervalTableColumns = 11;
using IntervalTableRow = std::array<std::string, kIntervalTableColumns>;

// №, bounds, midpoint, m, Pu, u, φ(u), P, m′ and the term (m − m′)²/m′.
IntervalTableRow IntervalTableHeader();

struct IntervalTableText {
    // One row per interval, then the totals: Σm = n, ΣP and X².
    std::vector<IntervalTableRow> rows;
    // The p-value, then where they apply the edge-case sentence and the validity note.
    std::vector<std::string> notes;
};

// Empty for a calculation that did not complete.
IntervalTableText MakeIntervalTableText(const CalculationRecord& record, char separator);

// The header, the rows and the notes as tab-separated lines, each ended by a line feed.
std::string IntervalTableTsv(const IntervalTableText& table);

}  // namespace kurvo
