// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Extended-precision arithmetic steps that can fail the way the number rules say.

#include <cstdint>

namespace kurvo {

using Extended = long double;

// Rounds to a double as a store does; a value beyond the double range is an overflow.
double StoreDouble(Extended x);

Extended Divide(Extended numerator, Extended denominator);
Extended NaturalLog(Extended x);
Extended SquareRoot(Extended x);
Extended Exponential(Extended x);

// Throws overflow when an intermediate result left the extended range.
Extended CheckedResult(Extended x);

}  // namespace kurvo
