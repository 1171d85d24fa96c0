// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/chi_square_table.h"

#include <array>
#include <utility>

namespace kurvo {
namespace {

// Stored as the teaching tables print them (38.88 and 146.6 included).
constexpr std::array<std::pair<int, double>, 19> kChiSquareCriticalValues{{
    {3, 7.81},   {4, 9.49},   {5, 11.07},  {6, 12.59},  {7, 14.07},   {8, 15.51},  {9, 16.92},
    {10, 18.31}, {11, 19.68}, {12, 21.03}, {13, 22.36}, {14, 23.68},  {15, 25.00}, {20, 31.41},
    {26, 38.88}, {30, 43.77}, {40, 55.76}, {60, 79.08}, {120, 146.6},
}};

}  // namespace

double ChiSquareCriticalValue(int degreesOfFreedom) {
    for (const auto& [f, value] : kChiSquareCriticalValues) {
        if (f == degreesOfFreedom) {
            return value;
        }
    }
    return 0;
}

}  // namespace kurvo
