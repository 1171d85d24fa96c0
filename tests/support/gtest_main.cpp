// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test entry point for the test programs without Qt.
#include <gtest/gtest.h>

#include "support/private_home.h"

int main(int argc, char** argv) {
    kurvo::testing::UsePrivateHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
