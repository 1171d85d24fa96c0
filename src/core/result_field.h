// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The value fields of the window, by the numbers of its original design.

namespace kurvo {

// The sixteen read-only value fields at the right of the window, numbered as on the screen.
enum class ResultField {
    Edit1 = 1,  // smallest value of the sample, Xmin
    Edit2,      // largest value, Xmax
    Edit3,      // range R = Xmax - Xmin
    Edit4,      // estimated interval count k = 1,443 ln n + 1, two decimals
    Edit5,      // interval count k' used, the whole part of k plus one
    Edit6,      // estimated interval width h = R / k'
    Edit7,      // interval width h' used, the whole part of h plus one
    Edit8,      // corrected start X'min, a whole number
    Edit9,      // corrected end X'max = X'min + k' h'
    Edit10,     // mean of the grouped sample
    Edit11,     // standard deviation S
    Edit12,     // variance S²
    Edit13,     // scattering field W = 6 S
    Edit14,     // computed chi-square ("∞" when an observed interval has no expected value)
    Edit15,     // critical chi-square at α = 0,05
    Edit16      // degrees of freedom f = k' - 3
};

}  // namespace kurvo
