// Test entry point for the test programs without Qt.
#include <gtest/gtest.h>

#include "support/private_home.h"

int main(int argc, char** argv) {
    kurvo::testing::UsePrivateHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
