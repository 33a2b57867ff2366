#include <gtest/gtest.h>

#include <algorithm>

#include "math/KVTMath.h"

namespace {

TEST(Poisson, Terms) {
  struct Case {
    Extended lambda;
    Longint k;
    Extended expected, tol;
  };
  const Case cases[] = {
      {2, 0, 0.1353352832L, 5e-11L},
      {2, 3, 0.1804470443L, 5e-11L},
      {0, 0, 1, 0},
      {0, 3, 0, 0},
      {2, 2, 0.2706705664732254L, 1e-15L},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Poisson(c.lambda, c.k), c.expected, c.tol) << c.lambda << " " << c.k;
}

TEST(PoissonCumulatief, Ranges) {
  struct Case {
    Extended lambda;
    Longint k1, k2;
    Extended expected, tol;
  };
  const Case cases[] = {
      {2, 0, -1, 0, 0},
      {2, 6, 5, 0, 0},
      {2, 0, 3, 0.8571234605L, 5e-11L},
      {0, 0, 5, 1, 0},
      {2, 0, 2, 0.6766764161830635L, 1e-15L},  // 5 e^-2
      {2, 3, 30, 0.3233235838L, 5e-11L},       // no early end in the tail
      {14, 0, 14, 0.5704367128L, 5e-11L},      // first term below 1e-6 still goes on
      {1, 1, 1, 0.36787944117144233L, 1e-15L},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PoissonCumulatief(c.lambda, c.k1, c.k2), c.expected, c.tol)
        << c.lambda << " " << c.k1 << ".." << c.k2;
}

TEST(PoissonCumulatief, SingleTermRangeIsTheTermItself) {
  const Extended lambdas[] = {0, 1e-7L, 0.5L, 2, 14, 250.5L, 999, 15000.5L, 99999};
  for (Extended lambda : lambdas)
    for (Longint k = 0; k <= 99999; k += k < 1100 ? 37 : 4999)
      EXPECT_EQ(PoissonCumulatief(lambda, k, k), Poisson(lambda, k)) << lambda << " " << k;
}

// Where a short sum runs from its first term, it stops only where the remaining
// terms cannot change it: the same bits as adding every term of the range
// (and a sum that rounding lifts above 1 becomes 1).
TEST(PoissonCumulatief, EarlyStopKeepsEveryBit) {
  struct Case {
    Extended lambda;
    Longint k1, k2;
  };
  const Case cases[] = {{2, 3, 30}, {2, 0, 1000}, {14, 0, 500}, {20.5L, 15, 500}, {1e-5L, 1, 99}};
  for (const Case& c : cases) {
    Extended t = Poisson(c.lambda, c.k1), s = t;
    for (Longint i = c.k1 + 1; i <= c.k2; ++i) {
      t = (c.lambda / i) * t;
      s = s + t;
    }
    EXPECT_EQ(PoissonCumulatief(c.lambda, c.k1, c.k2), std::min(s, 1.0L))
        << c.lambda << " " << c.k1 << ".." << c.k2;
  }
}

}  // namespace
