// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/density_table.h"

#include <array>
#include <cmath>

#include "core/number_rules.h"

namespace kurvo {
namespace {

using Table = std::array<std::array<double, kDensityColumns>, kDensityRows>;

// phi(z) to four places; computed once, the same in every run.
const Table& Densities() {
    static const Table table = [] {
        Table t{};
        const long double norm = std::sqrt(2.0L * 3.14159265358979323846264338327950288L);
        for (int r = 0; r < kDensityRows; ++r) {
            for (int c = 0; c < kDensityColumns; ++c) {
                // Row 12, column 3 stands for z = (120 + 3) / 100 = 1.23.
                const long double z = (10.0L * r + c) / 100.0L;
                const long double phi = std::exp(-z * z / 2) / norm;
                // At z = 0 phi is 0.39894..., so 3989.4 rounds to 3989 and the cell holds 0.3989.
                t[r][c] = static_cast<double>(std::nearbyint(phi * 10000) / 10000.0L);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

// The indices are not checked: row must lie in 0..39 and column in 0..9, so z from 4.00 up has no
// cell here.
double NormalDensityTable(int row, int column) {
    return Densities()[row][column];
}

void FillDensityGrid(const std::function<void(int, int, const std::string&)>& setCell,
                     char separator) {
    setCell(0, 0, "z");
    for (int c = 0; c < kDensityColumns; ++c) {
        setCell(c + 1, 0, WholeNumberText(c));
    }
    for (int r = 0; r < kDensityRows; ++r) {
        setCell(0, r + 1, FormatFixed(r / 10.0L, 1, 1, separator));
    }
    // The body goes column by column, after the corner, 10 column headings and 40 row headings;
    // with its 400 cells that makes 451 calls.
    for (int c = 0; c < kDensityColumns; ++c) {
        for (int r = 0; r < kDensityRows; ++r) {
            setCell(c + 1, r + 1, FormatFixed(NormalDensityTable(r, c), 10, 4, separator));
        }
    }
}

}  // namespace kurvo
