// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's decimal separator, asked for afresh at each operation.

namespace kurvo {

using DecimalSeparatorSource = char (*)();

// The comma until the application installs the source that reads the regional settings.
char DecimalSeparator();
void SetDecimalSeparatorSource(DecimalSeparatorSource source);

// The other of "," and ".": what a number written under the other convention uses, which the
// sample's entry takes as well, since a sample has no thousands separators to confuse it with.
char OtherDecimalSeparator(char separator);

}  // namespace kurvo
