#include <gtest/gtest.h>

#include "math/KVTMath.h"

namespace {

TEST(Normaal, WorkedValues) {
  struct Case {
    Extended x, sigma, mu, expected, tol;
  };
  const Case cases[] = {
      {0, 1, 0, 0.4999999995L, 5e-11L},
      {1, 1, 0, 0.8413447404L, 5e-11L},
      {-1, 1, 0, 0.1586552596L, 5e-11L},
      {1.96L, 1, 0, 0.9750021748L, 5e-11L},
      {5.5L, 2, 4, 0.7733727206L, 5e-11L},
      {1, 0, 0.5L, 1, 0},  // sigma 0: a step at mu
      {0.5L, 0, 0.5L, 0, 0},
      {0, 0, 0.5L, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Normaal(c.x, c.sigma, c.mu), c.expected, c.tol)
        << c.x << " " << c.sigma << " " << c.mu;
}

TEST(Normaal, PointsAtEqualDistanceAddUpToOneExactly) {
  struct Case {
    Extended mu, d, sigma;
  };
  const Case cases[] = {{0, 1, 1},     {4, 1.5L, 2},         {30, 0.5L, 4.58257569495584L},
                        {16, 3.5L, 4}, {2.5L, 0.25L, 1e-3L}, {100, 7, 0.5L}};
  for (const Case& c : cases)
    EXPECT_EQ(Normaal(c.mu + c.d, c.sigma, c.mu) + Normaal(c.mu - c.d, c.sigma, c.mu), 1)
        << c.mu << " " << c.d << " " << c.sigma;
}

// z beyond the range of the exponential (z above about 150.7), up to an
// infinite quotient: the limits 1 above the mean and 0 below it.
TEST(Normaal, FarTailsReachTheLimitsWithoutNaN) {
  struct Case {
    Extended x, sigma, mu, expected;
  };
  const Case cases[] = {
      {0.5L, 0x1p-16445L, 0, 1},
      {-0.5L, 0x1p-16445L, 0, 0},  // quotient overflows
      {99999.5L, 1e-2470L, 1e-4935L, 1},
      {-0.5L, 1e-2470L, 1e-4935L, 0},
      {200, 1, 0, 1},
      {-200, 1, 0, 0},
      {1e4000L, 1, 0, 1},
      {-1e4000L, 1, 0, 0},
      {1e4930L, 1e-4930L, 0, 1},
      {-1e4930L, 1e-4930L, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Normaal(c.x, c.sigma, c.mu), c.expected) << c.x << " " << c.sigma << " " << c.mu;
}

}  // namespace
