// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text pasted into the value column: a column copied from a spreadsheet or a text file fills the
// cells from the current one down.

#include <optional>
#include <string>
#include <string_view>

#include "core/analysis_state.h"
#include "io/sample_window.h"

namespace kurvo {

// `text` is the pasted text in UTF-8 and `row` the current value cell. Each line (CR LF, CR or
// LF; a break at the end starts no line) is one value, and so is each cell of a single line
// of tab-separated cells (a spreadsheet row): the values fill rows `row`, `row` + 1, ..., written
// as Load writes them. From the first cell, 20 to 50 values make the size the smallest that
// holds them and empty the cells below them within it; elsewhere a size too small for them
// grows to the smallest that holds them. Several lines of several cells, a line that is no
// number, or one that would go past the largest size refuses the whole text with one message
// naming its shape or that line, and nothing changes.
// One line of printable text is not a column: it is returned, without its line break, for the
// cell editor to insert at its caret as any editor would.
std::optional<std::string> PasteSampleText(AnalysisState& state, SampleWindow& window, int row,
                                           std::string_view text);

}  // namespace kurvo
