// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo and redo of the commands that change the whole sample at once (a pasted column, Load,
// Clear): the entry before each such change is kept and can be brought back exactly.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/analysis_state.h"
#include "core/sample_sizes.h"
#include "io/entry_window.h"

namespace kurvo {

// Everything the user entered: every value cell the grid keeps, also those hidden by a smaller
// size, the size and the identification.
struct SampleEntry {
    std::array<std::string, kLargestSampleSize> values;
    // Each value as measured (the line it was loaded or pasted from).
    std::array<std::string, kLargestSampleSize> measured;
    int rowCount = kLargestSampleSize;
    std::string identification;

    bool operator==(const SampleEntry&) const = default;
};

SampleEntry TakeSampleEntry(const EntryWindow& window);
// Brings the entry back through the window's usual paths; the sample takes its size.
void RestoreSampleEntry(const SampleEntry& entry, AnalysisState& state, EntryWindow& window);

class SampleHistory {
  public:
    // Runs `change`; when it left the entry different, Undo brings back the entry before it.
    // A new change forgets what could be redone.
    void Record(EntryWindow& window, const std::function<void()>& change);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Each keeps the entry it replaces for the other, typing done since included, so that
    // nothing entered is lost by going back and forth.
    void Undo(AnalysisState& state, EntryWindow& window);
    void Redo(AnalysisState& state, EntryWindow& window);

  private:
    // Enough to step back over a working session's loads, pastes and clears; a few kilobytes.
    static constexpr std::size_t kDepth = 20;

    // Brings back the last entry of `from`, keeping the present one in `to`.
    static void Step(std::vector<SampleEntry>& from, std::vector<SampleEntry>& to,
                     AnalysisState& state, EntryWindow& window);

    std::vector<SampleEntry> undo_;
    std::vector<SampleEntry> redo_;
};

}  // namespace kurvo
