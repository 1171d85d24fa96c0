// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Messages about the sample grid shared by the commands that check it.

#include <string>

namespace kurvo {

// "Cell #N is not filled", N counted from 1.
std::string EmptyCellMessage(int rowNumber);

}  // namespace kurvo
