/*
 * Compares the readable text of a probability as whole strings, first alone and then beside a
 * bound. Alone it has five decimals down to 0.00010, and below that two significant digits with a
 * power of ten. A bound that would read the same draws out more digits, up to a limit.
 */
#include "form/LeesbareKans.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Geval {
  Extended p;
  const char* tekst;
};

TEST(LeesbareKans, FiveDecimalsWhileTheyShowTwoDigitsThenAPowerOfTen) {
  const Geval gevallen[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {1.0L, "1.00000"},
      {0.04796L, "0.04796"},
      {0.00010L, "0.00010"},
      {0.000099L, "9.9·10⁻⁵"},
      {2.6e-9L, "2.6·10⁻⁹"},
      {2.64e-9L, "2.6·10⁻⁹"},
      {2.65e-9L, "2.7·10⁻⁹"},  // 2.65e-9 in binary lies just above the tie
      {-1.2e-7L, "-1.2·10⁻⁷"},
      {1e-300L, "1.0·10⁻³⁰⁰"},
      {3.6e-4950L, "3.6·10⁻⁴⁹⁵⁰"},  // a denormal
  };
  for (const Geval& g : gevallen) EXPECT_EQ(LeesbareKans(g.p), g.tekst) << static_cast<double>(g.p);
}

TEST(LeesbareKans, MoreDigitsUntilTheTextDiffersFromTheBound) {
  struct Vergelijking {
    Extended p, alfa;
    const char* tekst;
  };
  // 9.996e-9 against 1e-8 needs four digits: two or three round it to 1.0 or 1.00·10⁻⁸, which
  // reads as the bound itself.
  const Vergelijking gevallen[] = {
      {2.6e-9L, 1e-8L, "2.6·10⁻⁹"},
      {9.996e-9L, 1e-8L, "9.996·10⁻⁹"},
      {1.004e-8L, 1e-8L, "1.004·10⁻⁸"},
      {1e-8L, 1e-8L, "1.0·10⁻⁸"},  // equal: nothing to tell apart
      {0.0500004L, 0.05L, "0.0500004"},
      {0.04796L, 0.05L, "0.04796"},
      {0.0000999L, 0.0001L, "9.99·10⁻⁵"},
      {0.0L, 1e-8L, "0"},
  };
  for (const Vergelijking& g : gevallen)
    EXPECT_EQ(LeesbareKans(g.p, g.alfa), g.tekst) << static_cast<double>(g.p);
}

TEST(LeesbareKans, NeighboursOfTheBoundStopAtEighteenDigits) {
  const Extended alfa = 0.05L;
  const Extended naast = alfa + 1e-20L;  // a few units of the last place above
  const std::string s = LeesbareKans(naast, alfa);
  EXPECT_EQ(s.substr(0, 7), "0.05000");
  // Room for "0." and eighteen decimals; a difference of 1e-20 does not show within them, so only
  // the limit ends the search.
  EXPECT_LE(s.size(), 2u + 18u);
  EXPECT_EQ(LeesbareKans(std::numeric_limits<Extended>::infinity()), "INF");
}

}  // namespace
