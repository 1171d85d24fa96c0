// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Upper 5 % points of the chi-square distribution by degrees of freedom.

namespace kurvo {

// The critical value for f degrees of freedom, or 0 where the table has no entry.
double ChiSquareCriticalValue(int degreesOfFreedom);

}  // namespace kurvo
