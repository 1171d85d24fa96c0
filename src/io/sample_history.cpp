// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/sample_history.h"

#include <algorithm>

#include "io/sample_size_adoption.h"

namespace kurvo {
namespace {

// Keeps undo and redo as two stacks of whole entries around present_, the entry last seen. Follow
// compares the window with present_ and pushes the old entry unless typing goes on in the same
// place. Record compares the entries before and after a command, and Step moves the present entry
// to one stack while restoring from the other. While changing_ is set, Follow returns at once, so
// that a call arriving during a command or a restore records nothing.
constexpr int kIdentification = -1;

void Push(std::vector<SampleEntry>& stack, SampleEntry entry, std::size_t depth) {
    // Equality is enough, as every push comes through here and adds one entry: with a depth of
    // 100, the 101st drops the oldest.
    if (stack.size() == depth) {
        stack.erase(stack.begin());
    }
    stack.push_back(std::move(entry));
}

// The one place typed into between two entries: a value cell's row or the identification;
// nothing when more changed, or the size.
std::optional<int> TypedPlace(const SampleEntry& before, const SampleEntry& after) {
    if (before.rowCount != after.rowCount) {
        return std::nullopt;
    }
    std::optional<int> place;
    if (before.identification != after.identification) {
        // Rows count from 0, so -1 cannot be taken for one.
        place = kIdentification;
    }
    for (int r = 0; r < kLargestSampleSize; ++r) {
        if (before.values[static_cast<std::size_t>(r)] != after.values[static_cast<std::size_t>(r)]) {
            // A second changed place, such as row 3 after row 2 or after the identification, is
            // more than typing.
            if (place) {
                return std::nullopt;
            }
            place = r;
        }
    }
    return place;
}

// Sets `flag` while it lives.
class Raised {
  public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    // Runs also when the change throws, so that later calls of Follow are not ignored.
    ~Raised() { flag_ = false; }

  private:
    bool& flag_;
};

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
        // The measured text counts too: a cell may show "24" both for "24,00" and for "24,0", and
        // only this comparison tells them apart.
        if (window.SampleCellText(r) != text || window.MeasuredSampleText(r) != measured) {
            window.SetMeasuredSampleCell(r, text, measured);
        }
    }
    if (window.IdentificationText() != entry.identification) {
        window.SetIdentificationText(entry.identification);
    }
}

void SampleHistory::Follow(const EntryWindow& window) {
    if (changing_) {
        return;
    }
    SampleEntry now = TakeSampleEntry(window);
    if (!present_) {
        present_ = std::move(now);
        return;
    }
    if (now == *present_) {
        return;
    }
    const std::optional<int> place = TypedPlace(*present_, now);
    // Typing "1" and then "2" into row 3 pushes the entry before "1"; the second look finds place
    // 3 equal to typing_ and pushes nothing, so one Undo takes back both. A change without a
    // single place is pushed even when typing_ is empty as well.
    if (!place || place != typing_) {
        Push(undo_, std::move(*present_), kDepth);
    }
    redo_.clear();
    typing_ = place;
    present_ = std::move(now);
}

void SampleHistory::Record(EntryWindow& window, const std::function<void()>& change) {
    // Makes typing not yet looked at a step apart from the command, and fills present_ on a first
    // call, before it is dereferenced.
    Follow(window);
    SampleEntry before = *present_;
    {
        const Raised changing(changing_);
        change();
    }
    present_ = TakeSampleEntry(window);
    // One that changed nothing (a line left for the cell's editor to insert) leaves the typing
    // going on.
    if (*present_ != before) {
        EndTyping();
        Push(undo_, std::move(before), kDepth);
        redo_.clear();
    }
}

bool SampleHistory::CanUndo() const {
    return Differs(undo_);
}

bool SampleHistory::CanRedo() const {
    return Differs(redo_);
}

bool SampleHistory::Differs(const std::vector<SampleEntry>& steps) const {
    // Step passes over entries equal to the present one, so a stack holding nothing else has
    // nothing to offer.
    return std::any_of(steps.begin(), steps.end(),
                       [this](const SampleEntry& entry) { return entry != present_; });
}

void SampleHistory::Undo(AnalysisState& state, EntryWindow& window) {
    Step(undo_, redo_, state, window);
}

void SampleHistory::Redo(AnalysisState& state, EntryWindow& window) {
    Step(redo_, undo_, state, window);
}

void SampleHistory::Step(std::vector<SampleEntry>& from, std::vector<SampleEntry>& to,
                         AnalysisState& state, EntryWindow& window) {
    // Typing since the last look is a step too, kept for the other side.
    Follow(window);
    EndTyping();
    // A typing step undone by typing, back where it began, changes nothing: passed over.
    while (!from.empty() && from.back() == present_) {
        from.pop_back();
    }
    if (from.empty()) {
        return;
    }
    // present_ is moved from until it is taken again below; the entry to restore stays in its
    // stack until the window has it.
    Push(to, std::move(*present_), kDepth);
    {
        const Raised changing(changing_);
        RestoreSampleEntry(from.back(), state, window);
    }
    from.pop_back();
    // Taken from the window and not copied from the step, so that the next Follow compares with
    // what the window really returns.
    present_ = TakeSampleEntry(window);
}

}  // namespace kurvo
