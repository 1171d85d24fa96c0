#include "core/number_rules.h"

#include <gtest/gtest.h>

#include "core/floating_point_error.h"

namespace kurvo {
namespace {

TEST(ParseNumberTest, Smoke) { EXPECT_EQ(ParseNumber(" 12,5 ", ','), 12.5L); }

}  // namespace
}  // namespace kurvo
