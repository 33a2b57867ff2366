// The counts shown and the bars: k always among the counts, the tails cut
// at about 1e-9, and P(x = i) by term ratios summing to 1 over the support.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "math/KVTMath.h"
#include "tests/verdeling/Berekend.h"
#include "verdeling/Staven.h"
#include "verdeling/Verdeling.h"

namespace {

// Wide and narrow spreads, skewed ones, points masses, and k far out in a
// tail or outside the hypergeometric support.
const FormulierCase kVormen[] = {
    {"binomial wide", {id_BinomiaalFormule, id_LE, 99999, 0, 50000, 0.5L}},
    {"binomial, k at 0 far below", {id_BinomiaalFormule, id_LT, 99999, 0, 0, 0.5L}},
    {"binomial, k at n far above", {id_BinomiaalFormule, id_GT, 99999, 0, 99999, 0.5L}},
    {"binomial small p", {id_BinomiaalFormule, id_EQ, 99999, 0, 3, 1e-5L}},
    {"binomial p near 1", {id_BinomiaalFormule, id_EQ, 99999, 0, 99990, 0.99999L}},
    {"binomial subnormal p", {id_BinomiaalFormule, id_GE, 10, 0, 4, 1e-4940L}},
    {"binomial p = 0", {id_BinomiaalFormule, id_EQ, 50, 0, 7, 0}},
    {"binomial p = 1", {id_BinomiaalFormule, id_EQ, 50, 0, 7, 1}},
    {"binomial n = 0", {id_BinomiaalFormule, id_EQ, 0, 0, 0, 0}},
    {"binomial small", {id_BinomiaalNormaal, id_EQ, 20, 0, 10, 0.5L}},
    {"Poisson widest", {id_PoissonNormaal, id_GE, 99999, 0, 99999, 1}},
    {"Poisson tiny mean", {id_PoissonFormule, id_LE, 99999, 0, 99999, 1e-8L}},
    {"Poisson moderate", {id_PoissonFormule, id_LE, 1000, 0, 5, 0.005L}},
    {"Poisson mean 0", {id_PoissonFormule, id_EQ, 30, 0, 0, 0}},
    {"hypergeometric wide", {id_Hypergeometrisch, id_LE, 50000, 99999, 25000, 0.5L, false}},
    {"hypergeometric small", {id_Hypergeometrisch, id_EQ, 5, 20, 1, 0.25L, false}},
    {"hypergeometric, k outside support", {id_Hypergeometrisch, id_EQ, 5, 20, 3, 0.05L, false}},
    {"hypergeometric, whole population",
     {id_Hypergeometrisch, id_EQ, 99999, 99999, 7, 0.5L, false}},
    {"hypergeometric, M = N", {id_Hypergeometrisch, id_GE, 40, 100, 40, 1, false}},
};

TEST(GetoondeAantallen, HoldKAndCutTheTailsAtAboutOneInABillion) {
  for (const FormulierCase& c : kVormen) {
    const T_Berekening b = Berekend(c.f);
    const T_Verdeling v = VerdelingVan(b);
    const T_Bereik r = GetoondeAantallen(v, b.k);
    EXPECT_TRUE(r.Bevat(b.k)) << c.what;
    EXPECT_GE(r.lo, 0) << c.what;
    EXPECT_LE(r.hi, b.n) << c.what;
    // Below and above the counts shown at most C_Staart, unless widened to
    // reach k; one count further in and the tail is more than that.
    if (r.lo != b.k) {
      EXPECT_LE(Cumulatief(v, 0, r.lo - 1), C_Staart) << c.what;
      if (r.lo > v.drager.lo) {
        EXPECT_GT(Cumulatief(v, 0, r.lo), C_Staart) << c.what;
      }
    }
    if (r.hi != b.k) {
      EXPECT_LE(Cumulatief(v, r.hi + 1, b.n), C_Staart) << c.what;
      if (r.hi < v.drager.hi) {
        EXPECT_GT(Cumulatief(v, r.hi, b.n), C_Staart) << c.what;
      }
    }
  }
}

TEST(Staven, SumToOneOverTheSupportAndMatchTheLibrary) {
  for (const FormulierCase& c : kVormen) {
    const T_Berekening b = Berekend(c.f);
    const T_Verdeling v = VerdelingVan(b);
    const T_Bereik alles{0, b.n};
    const std::vector<Extended> s = Staven(v, alles);
    ASSERT_EQ(s.size(), std::size_t(b.n + 1)) << c.what;
    // The Poisson counts end at n: what lies above is the library's.
    const Extended boven = v.soort == T_Soort::Poisson ? Cumulatief(v, b.n + 1, MaxLongint) : 0;
    EXPECT_NEAR(std::accumulate(s.begin(), s.end(), boven), 1.0L, 1e-12L) << c.what;
    for (Longint i = 0; i <= b.n; i += 1 + b.n / 97) {
      const Extended t = v.soort == T_Soort::Poisson    ? Poisson(v.lambda, i)
                         : v.soort == T_Soort::HyperGeo ? HyperGeo(v.Npop, v.n, v.M, i)
                                                        : Binomiaal(v.n, i, v.p);
      EXPECT_NEAR(s[std::size_t(i)], t, 1e-14L * t + 1e-300L) << c.what << ", i = " << i;
    }
  }
}

TEST(Staven, PartOfTheSupportAndCountsOutsideIt) {
  // Hypergeometric N = 20, n = 5, M = 1: only 0 and 1 are possible.
  const T_Berekening b = Berekend({id_Hypergeometrisch, id_EQ, 5, 20, 3, 0.05L, false});
  const T_Verdeling v = VerdelingVan(b);
  EXPECT_EQ(v.drager.lo, 0);
  EXPECT_EQ(v.drager.hi, 1);
  const std::vector<Extended> s = Staven(v, {1, 4});
  ASSERT_EQ(s.size(), 4u);
  EXPECT_NEAR(s[0], 0.25L, 1e-18L);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[3], 0);
}

}  // namespace
