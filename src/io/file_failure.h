// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The failures of reading and writing files, as the standard error box shows them.

#include <string>

#include "core/floating_point_error.h"

namespace kurvo {

// The system's description of an error in the program's locale, without trailing blanks and
// periods: the error box adds its own period.
std::string SystemErrorText(int errorNumber);

// "<action> file "<name>". <reason>", the name cut to its end when long.
CommandFailure FileFailure(const char* action, const std::string& fileName,
                           const std::string& reason);
CommandFailure FileFailure(const char* action, const std::string& fileName, int errorNumber);

}  // namespace kurvo
