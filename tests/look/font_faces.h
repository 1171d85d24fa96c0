// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tests that run once in Tahoma and once in the stand-in of a system without it.

#include <gtest/gtest.h>
#include <string>

#include "look/fonts.h"

namespace kurvo::testing {

// Chooses Tahoma (true) or the stand-in; false when this system cannot give that face.
inline bool UseFace(bool tahoma) {
    return RegisterTahoma(tahoma ? KnownTahomaFiles() : QStringList()) == tahoma;
}

inline const char* MissingFaceReason(bool tahoma) {
    return tahoma ? "Tahoma is missing" : "Tahoma is installed system-wide";
}

inline std::string FaceName(const ::testing::TestParamInfo<bool>& face) {
    return face.param ? "Tahoma" : "StandIn";
}

}  // namespace kurvo::testing
