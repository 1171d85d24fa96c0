// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of a point mark: the value with grouped thousands and at most three decimals.

#include <string>

namespace kurvo {

// "#,##0.###" with the given decimal separator; thousands are grouped with a no-break space
// when the separator is not a period, else with a comma. Returns UTF-8;
// empty for a value that is not finite.
std::string FormatMarkText(double value, char decimalSeparator);

}  // namespace kurvo
