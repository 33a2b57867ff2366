/*
 * Checks hypergeometric terms and range sums on small cases that can be worked by hand, and on
 * large ones whose answer is exactly 1.
 */
#include <gtest/gtest.h>

#include "math/KVTMath.h"

namespace {

TEST(HyperGeo, Terms) {
  struct Case {
    Longint N, n, M, k;
    Extended expected, tol;
  };
  // A tolerance of 5e-11 is half a unit of the tenth decimal given; 0 demands equality. The last
  // case is C(5,1) C(15,4) / C(20,5).
  const Case cases[] = {
      {20, 5, 8, 2, 0.3973168215L, 5e-11L},
      {10, 5, 2, 3, 0, 0},    // more than M
      {20, 10, 15, 4, 0, 0},  // fewer than n - (N - M)
      {20, 5, 5, 1, 5 * 1365 / 15504.0L, 1e-18L},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HyperGeo(c.N, c.n, c.M, c.k), c.expected, c.tol)
        << c.N << " " << c.n << " " << c.M << " " << c.k;
}

TEST(HyperGeo, SinglePointSupportIsExactlyOne) {
  const Longint Ns[] = {1, 20, 1000, 16000, 99999};
  // The step gives at most five n per N: 0, 20000 .. 80000 for 99999.
  for (Longint N : Ns)
    for (Longint n = 0; n <= N; n += 1 + N / 5) {
      EXPECT_EQ(HyperGeo(N, n, 0, 0), 1) << N << " " << n;
      EXPECT_EQ(HyperGeo(N, 0, n, 0), 1) << N << " " << n;
    }
}

TEST(HyperGeoCumulatief, Ranges) {
  struct Case {
    Longint N, n, M, k1, k2;
    Extended expected, tol;
  };
  // 9828 is 3003 + 6825, the ways to draw 0 or 1 marked.
  const Case cases[] = {
      {20, 5, 8, 0, 2, 0.7038183695L, 5e-11L},
      {20, 5, 8, 0, 5, 1, 1e-18L},
      {10, 5, 2, 0, 5, 1, 1e-18L},
      {20, 10, 15, 0, 4, 0, 0},
      {20, 5, 8, 0, -1, 0, 0},
      {20, 5, 8, 6, 5, 0, 0},
      {20, 5, 5, 0, 1, 9828 / 15504.0L, 1e-18L},
      {99999, 50000, 50000, 1, 50000, 1, 0},  // the whole support
      {30000, 1500, 28500, 0, 1500, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HyperGeoCumulatief(c.N, c.n, c.M, c.k1, c.k2), c.expected, c.tol)
        << c.N << " " << c.n << " " << c.M << " " << c.k1 << ".." << c.k2;
}

}  // namespace
