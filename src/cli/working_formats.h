// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The working behind the verdict and the second opinion in the command line's printed forms.

#include <string>

#include "core/calculation_record.h"

namespace kurvo {

// `, "p_value": …, "intervals": […], …, "shapiro_wilk_p": …` with JSON numbers, each the
// shortest text that reads back as the same double; every key null unless the calculation
// completed, and a value it has no number for (a term where m′ is 0, the shape without spread)
// null too.
std::string WorkingJsonMembers(const CalculationRecord& record);

// The interval table with its notes, columns aligned and indented under a file's results; empty
// unless the calculation completed.
std::string WorkingAsText(const CalculationRecord& record);

}  // namespace kurvo
