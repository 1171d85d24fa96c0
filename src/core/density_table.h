// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard normal density table and the texts of the hidden grid that holds it.

#include <functional>
#include <string>

namespace kurvo {

constexpr int kDensityRows = 40;
constexpr int kDensityColumns = 10;
constexpr int kDensityGridColumns = kDensityColumns + 1;
constexpr int kDensityGridRows = kDensityRows + 1;

// phi(r/10 + c/100) rounded to four decimals.
double NormalDensityTable(int row, int column);

// Writes the 451 cell texts of StringGrid2 in their fixed order through setCell(column, row, text).
void FillDensityGrid(const std::function<void(int, int, const std::string&)>& setCell,
                     char separator);

}  // namespace kurvo
