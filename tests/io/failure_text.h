// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a command's failure says, for tests that compare it.

#include <string>

#include "core/floating_point_error.h"

namespace kurvo::testing {

// The CommandFailure text `action` throws, or "no failure".
std::string FailureText(const auto& action) {
    try {
        action();
    } catch (const CommandFailure& failure) {
        return failure.what();
    }
    return "no failure";
}

}  // namespace kurvo::testing
