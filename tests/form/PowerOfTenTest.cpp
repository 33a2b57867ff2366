#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "form/PowerOfTen.h"

namespace {

// The C library's conversion is correctly rounded; every power must match it.
TEST(PowerOfTen, EveryExponentCorrectlyRounded) {
  for (int e = 0; e <= C_MaxPowerOfTen; ++e) {
    const std::string text = "1e" + std::to_string(e);
    ASSERT_EQ(PowerOfTen(e), std::strtold(text.c_str(), nullptr)) << text;
  }
}

TEST(PowerOfTen, InfiniteBeyondTheRange) {
  EXPECT_TRUE(std::isinf(PowerOfTen(C_MaxPowerOfTen + 1)));
  EXPECT_TRUE(std::isinf(PowerOfTen(1000000)));
}

}  // namespace
