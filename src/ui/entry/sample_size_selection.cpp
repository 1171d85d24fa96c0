// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_size_selection.h"

#include "core/sample_sizes.h"

namespace kurvo {

void ComboBox1Select(SampleGrid& grid, int index, std::vector<double>& sampleValues) {
    grid.SelectNumberOrigin();
    const int size = SampleSizeAt(index);
    grid.SetRowCount(size);
    grid.NumberRows();
    // Growing appends zeros and shrinking drops the tail; values within both sizes are kept.
    sampleValues.resize(static_cast<std::size_t>(size));
    for (int row = 0; row < size; ++row) {
        if (grid.ValueText(row).isEmpty()) {
            grid.FocusValueCell(row);
            // Leaving here skips the scroll bar change below, so the bars stay as they were until
            // a size is chosen with every shown cell filled.
            return;
        }
    }
    grid.SetScrollBars(size == kSmallestSampleSize ? SampleGrid::ScrollBars::None
                                                   : SampleGrid::ScrollBars::Vertical);
}

}  // namespace kurvo
