#include <gtest/gtest.h>

#include <algorithm>

#include "math/KVTMath.h"
#include "math/KVTMathInternal.h"

namespace {

TEST(BinomiaalCoefficient, SmallTable) {
  struct Case {
    Longint n, k;
    Extended expected;
  };
  const Case cases[] = {
      {10, 3, 120}, {10, 7, 120}, {0, 0, 1}, {7, 0, 1},
      {7, 7, 1},    {5, 2, 10},   {3, 5, 0}, {5, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BinomiaalCoefficient(c.n, c.k), c.expected) << c.n << " over " << c.k;
}

TEST(Macht, RepeatedSquaring) {
  struct Case {
    Extended x;
    Longint m;
    Extended expected;
  };
  const Case cases[] = {
      {0, 0, 1},       {3.5L, 0, 1}, {1, 12345, 1}, {1, -7, 1},  {2, 10, 1024},
      {2, -3, 0.125L}, {0, 5, 0},    {3, 5, 243},   {-2, 3, -8}, {2, 63, 9223372036854775808.0L},
  };
  for (const Case& c : cases) EXPECT_EQ(Macht(c.x, c.m), c.expected) << c.x << " ^ " << c.m;
}

TEST(Binomiaal, WorkedValuesAndCertainOutcomes) {
  EXPECT_NEAR(Binomiaal(10, 3, 0.2L), 0.201326592L, 5e-10L);
  EXPECT_EQ(Binomiaal(5, 0, 0), 1);
  EXPECT_EQ(Binomiaal(5, 3, 0), 0);
  EXPECT_EQ(Binomiaal(5, 5, 1), 1);
  EXPECT_EQ(Binomiaal(5, 4, 1), 0);
  EXPECT_EQ(Binomiaal(0, 0, 0.37L), 1);
}

TEST(BinomiaalCumulatief, Ranges) {
  struct Case {
    Longint n, k1, k2;
    Extended p, expected, tol;
  };
  const Case cases[] = {
      {5, 0, -1, 0.3L, 0, 0},  // empty range below
      {5, 6, 5, 0.3L, 0, 0},   // empty range above
      {10, 0, 3, 0.2L, 0.8791261184L, 5e-11L},
      {5, 0, 2, 0, 1, 0},                        // first term 1, ratio 0
      {20, 0, 10, 0.5L, 0.5880985260L, 5e-11L},  // first term below 1e-6 still goes on
      {7, 0, 6, 0.9L, 0.5217031L, 5e-8L},
      {100, 10, 100, 0.05L, 0.0281883L, 5e-8L},
      {5, 0, 5, 1, 1, 0},  // p = 1: all mass at n
      {5, 5, 5, 1, 1, 0},
      {5, 0, 4, 1, 0, 0},
      {5, 2, 5, 1, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(BinomiaalCumulatief(c.n, c.k1, c.k2, c.p), c.expected, c.tol)
        << "n=" << c.n << " " << c.k1 << ".." << c.k2 << " p=" << c.p;
}

TEST(BinomiaalCumulatief, SingleTermRangeIsTheTermItself) {
  const Longint ns[] = {0, 1, 10, 57, 400, 1000, 20000, 99999};
  const Extended ps[] = {0, 1e-9L, 0.2L, 0.5L, 0.73L, 1 - 1e-12L, 1};
  for (Longint n : ns)
    for (Extended p : ps)
      for (Longint k = 0; k <= n; k += 1 + n / 7)
        EXPECT_EQ(BinomiaalCumulatief(n, k, k, p), Binomiaal(n, k, p)) << n << " " << k << " " << p;
}

// The whole support is the certain event, whatever the rounding of a sum.
TEST(BinomiaalCumulatief, WholeSupportIsOne) {
  const Longint ns[] = {0, 1, 60, 1000, 99999};
  const Extended ps[] = {0, 0x1p-16445L, 0.3L, 0.999L, 1 - 0x1p-64L, 1};
  for (Longint n : ns)
    for (Extended p : ps) EXPECT_EQ(BinomiaalCumulatief(n, 0, n, p), 1) << n << " " << p;
}

// Where a short sum runs from its first term, it stops only where the remaining
// terms cannot change it: the same bits as adding every term of the range
// (and a sum that rounding lifts above 1 becomes 1).
TEST(BinomiaalCumulatief, EarlyStopKeepsEveryBit) {
  struct Case {
    Longint n, k1, k2;
    Extended p;
  };
  const Case cases[] = {{100, 10, 100, 0.05L},
                        {100, 0, 99, 0.3L},
                        {60, 30, 60, 0.37L},
                        {60, 0, 59, 0.999L},
                        {500, 3, 500, 1e-4L}};
  for (const Case& c : cases) {
    const Extended r = c.p / (1 - c.p);
    Extended t = Binomiaal(c.n, c.k1, c.p), s = t;
    for (Longint i = c.k1; i < c.k2; ++i) {
      t = ((static_cast<Extended>(c.n - i) / (i + 1)) * r) * t;
      s = s + t;
    }
    EXPECT_EQ(BinomiaalCumulatief(c.n, c.k1, c.k2, c.p), std::min(s, 1.0L))
        << c.n << " " << c.k1 << ".." << c.k2;
  }
}

}  // namespace
