// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text a line of a sample (from a file or a paste) leaves in its value cell.

#include <string>
#include <string_view>

namespace kurvo {

// The general-format text of the line's number, written with `separator`; empty when the line
// is not a number. A line written with the other of "," and "." is read too, so that a sample
// made under other regional settings keeps its values; one that reads with `separator` reads
// exactly as it always did.
std::string SampleValueText(std::string_view line, char separator);

// The line of a value that SampleValueText reads, as it was measured: "24,00" where the cell
// shows "24". Without the blanks around it, and written with `separator` where it was written
// with the other one, so that a page of values has one separator.
std::string MeasuredValueText(std::string_view line, char separator);

}  // namespace kurvo
