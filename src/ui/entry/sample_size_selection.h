// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What choosing a sample size from the selector does to the grid and the sample.

#include <vector>

#include "ui/entry/sample_grid.h"

namespace kurvo {

// `index` is the chosen item (0 gives 20 values, 6 gives 50). The sample is resized to the
// new size; the focus goes to the first empty value cell, and when every cell is filled the
// bars go: none for twenty rows, otherwise only the vertical one.
void ComboBox1Select(SampleGrid& grid, int index, std::vector<double>& sampleValues);

}  // namespace kurvo
