// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/sample_size_adoption.h"

#include <string>

#include "core/sample_sizes.h"

namespace kurvo {

// Brings selector, grid and state to the same size. Rows count from 0 but are numbered from 1, and
// resizing keeps the leading values.
void AdoptSampleSize(int size, AnalysisState& state, SampleWindow& window) {
    window.SelectSampleSizeItem(SampleSizeIndex(size));
    window.SetSampleRowCount(size);
    for (int r = 0; r < size; ++r) {
        window.SetRowNumberText(r, std::to_string(r + 1));
    }
    state.SampleValues.resize(static_cast<std::size_t>(size));
}

}  // namespace kurvo
