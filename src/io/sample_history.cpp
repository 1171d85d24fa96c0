// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/sample_history.h"

#include "io/sample_size_adoption.h"

namespace kurvo {
namespace {

void Push(std::vector<SampleEntry>& stack, SampleEntry entry, std::size_t depth) {
    if (stack.size() == depth) {
        stack.erase(stack.begin());
    }
    stack.push_back(std::move(entry));
}

}  // namespace

SampleEntry TakeSampleEntry(const EntryWindow& window) {
    SampleEntry entry;
    for (int r = 0; r < kLargestSampleSize; ++r) {
        entry.values[static_cast<std::size_t>(r)] = window.SampleCellText(r);
        entry.measured[static_cast<std::size_t>(r)] = window.MeasuredSampleText(r);
    }
    entry.rowCount = window.SampleRowCount();
    entry.identification = window.IdentificationText();
    return entry;
}

void RestoreSampleEntry(const SampleEntry& entry, AnalysisState& state, EntryWindow& window) {
    if (entry.rowCount != window.SampleRowCount()) {
        AdoptSampleSize(entry.rowCount, state, window);
    }
    for (int r = 0; r < kLargestSampleSize; ++r) {
        const std::string& text = entry.values[static_cast<std::size_t>(r)];
        const std::string& measured = entry.measured[static_cast<std::size_t>(r)];
        if (window.SampleCellText(r) != text || window.MeasuredSampleText(r) != measured) {
            window.SetMeasuredSampleCell(r, text, measured);
        }
    }
    if (window.IdentificationText() != entry.identification) {
        window.SetIdentificationText(entry.identification);
    }
}

void SampleHistory::Record(EntryWindow& window, const std::function<void()>& change) {
    SampleEntry before = TakeSampleEntry(window);
    change();
    if (TakeSampleEntry(window) != before) {
        Push(undo_, std::move(before), kDepth);
        redo_.clear();
    }
}

void SampleHistory::Undo(AnalysisState& state, EntryWindow& window) {
    Step(undo_, redo_, state, window);
}

void SampleHistory::Redo(AnalysisState& state, EntryWindow& window) {
    Step(redo_, undo_, state, window);
}

void SampleHistory::Step(std::vector<SampleEntry>& from, std::vector<SampleEntry>& to,
                         AnalysisState& state, EntryWindow& window) {
    if (from.empty()) {
        return;
    }
    Push(to, TakeSampleEntry(window), kDepth);
    RestoreSampleEntry(from.back(), state, window);
    from.pop_back();
}

}  // namespace kurvo
