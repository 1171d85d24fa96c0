// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test entry point for every test program that needs a QApplication.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/private_home.h"

int main(int argc, char** argv) {
    kurvo::testing::UsePrivateHome();
    // Widget tests never need a desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
