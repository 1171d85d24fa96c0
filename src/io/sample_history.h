// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo and redo of every change of what the user entered, one change at a time: a value typed
// into a cell, the identification typed, and the commands that change the whole sample at once (a
// pasted column, Load, Clear, a size chosen). The entry before each change is kept and can be
// brought back exactly.

#include <array>
#include <functional>
#include <optional>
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
    // Takes note of what the user changed since the history last looked: typing goes on in the
    // step it began while it stays in one cell or in the identification, until EndTyping; any
    // other change is a step of its own. The first look only sets where the history begins.
    // Changes made by Record, Undo and Redo are theirs, not typing.
    void Follow(const EntryWindow& window);
    // The typing so far is one step, whatever is typed next.
    void EndTyping() { typing_.reset(); }

    // Runs `change`; when it left the entry different, Undo brings back the entry before it.
    // A new change forgets what could be redone.
    void Record(EntryWindow& window, const std::function<void()>& change);

    bool CanUndo() const;
    bool CanRedo() const;
    // Each keeps the entry it replaces for the other, so that nothing entered is lost by going
    // back and forth.
    void Undo(AnalysisState& state, EntryWindow& window);
    void Redo(AnalysisState& state, EntryWindow& window);

  private:
    // Enough for a whole sample typed cell by cell with the loads, pastes and clears around it;
    // well under a megabyte even with every cell full.
    static constexpr std::size_t kDepth = 100;

    // Brings back the last entry of `from` that differs from the present one, keeping the
    // present one in `to`.
    void Step(std::vector<SampleEntry>& from, std::vector<SampleEntry>& to, AnalysisState& state,
              EntryWindow& window);
    bool Differs(const std::vector<SampleEntry>& steps) const;

    std::vector<SampleEntry> undo_;
    std::vector<SampleEntry> redo_;
    // The entry as the history last saw it.
    std::optional<SampleEntry> present_;
    // Where the typing of the open step goes: a value cell's row, or -1 for the identification.
    std::optional<int> typing_;
    // Set while Record, Undo or Redo change the entry themselves.
    bool changing_ = false;
};

}  // namespace kurvo
