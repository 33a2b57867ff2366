#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "math/KVTMath.h"
// The library's internals beside its public view of a distribution: a source
// may include both.
#include "math/Som.h"
#include "math/Termen.h"
#include "math/Zadelpunt.h"

namespace {

// Small distributions whose terms are exact fractions: term i is
// teller[i - lo] / noemer, worked out by hand from the binomial coefficients.
struct Exact {
  const char* what;
  T_Kansverdeling v;
  Longint lo;
  std::vector<long long> teller;
  long double noemer;
  Longint modus;
};

const std::vector<Exact>& ExacteGevallen() {
  static const std::vector<Exact> gevallen = {
      // C(6, i) 3^(6 - i) / 4^6
      {"Bin(6, 1/4)", BinomiaalVerdeling(6, 0.25L), 0, {729, 1458, 1215, 540, 135, 18, 1}, 4096, 1},
      // C(7, i) 3^(7 - i) / 4^7: the terms of 1 and 2 are equal
      {"Bin(7, 1/4)",
       BinomiaalVerdeling(7, 0.25L),
       0,
       {2187, 5103, 5103, 2835, 945, 189, 21, 1},
       16384,
       2},
      // C(8, i) C(12, 5 - i) / C(20, 5)
      {"Hyp(20, 5, 8)", HyperGeoVerdeling(20, 5, 8), 0, {792, 3960, 6160, 3696, 840, 56}, 15504, 2},
      // C(7, i) C(3, 6 - i) / C(10, 6): a support that starts above 0
      {"Hyp(10, 6, 7)", HyperGeoVerdeling(10, 6, 7), 3, {35, 105, 63, 7}, 210, 4},
      // C(2, i) C(5, 2 - i) / C(7, 2): the terms of 0 and 1 are equal
      {"Hyp(7, 2, 2)", HyperGeoVerdeling(7, 2, 2), 0, {10, 10, 1}, 21, 1},
  };
  return gevallen;
}

bool Dichtbij(long double x, long double ref, long double rel) {
  return std::fabs(x - ref) <= rel * std::fabs(ref);
}

TEST(Kansverdeling, ExactDistributionsTermsRangesSupportAndMode) {
  for (const Exact& e : ExacteGevallen()) {
    SCOPED_TRACE(e.what);
    const Longint hi = e.lo + static_cast<Longint>(e.teller.size()) - 1;
    EXPECT_EQ(Drager(e.v).lo, e.lo);
    EXPECT_EQ(Drager(e.v).hi, e.v.soort == T_Soort::Binomiaal ? e.v.n : hi);
    EXPECT_EQ(Modus(e.v), e.modus);
    auto exact = [&](Longint i) -> long double {
      return i < e.lo || i > hi ? 0 : e.teller[static_cast<std::size_t>(i - e.lo)] / e.noemer;
    };
    for (Longint i = -1; i <= e.v.n + 1; ++i) {
      EXPECT_TRUE(Dichtbij(Term(e.v, i), exact(i), 1e-18L)) << i << ": " << Term(e.v, i);
      for (Longint j = i - 1; j <= e.v.n + 1; ++j) {
        long double s = 0;
        for (Longint m = i; m <= j; ++m) s += exact(m);
        EXPECT_TRUE(Dichtbij(Cumulatief(e.v, i, j), s, 1e-17L))
            << i << ".." << j << ": " << Cumulatief(e.v, i, j) << " vs " << s;
      }
    }
    const T_Verhoudingen f(e.v);
    for (Longint i = e.lo; i < hi; ++i) {
      EXPECT_TRUE(Dichtbij(f.Omhoog(i), exact(i + 1) / exact(i), 1e-18L)) << "up from " << i;
      EXPECT_TRUE(Dichtbij(f.Omlaag(i + 1), exact(i) / exact(i + 1), 1e-18L)) << "down from " << i;
    }
  }
}

TEST(Kansverdeling, PoissonTermsRatiosAndMode) {
  // e^-2 2^i / i!, the exponential from the hardware.
  const T_Kansverdeling v = PoissonVerdeling(2);
  EXPECT_EQ(Drager(v).lo, 0);
  EXPECT_EQ(Drager(v).hi, MaxLongint);
  long double t = std::exp(-2.0L);
  const T_Verhoudingen f(v);
  for (Longint i = 0; i < 20; ++i) {
    EXPECT_TRUE(Dichtbij(Term(v, i), t, 1e-18L)) << i;
    EXPECT_TRUE(Dichtbij(f.Omhoog(i), 2.0L / (i + 1), 1e-19L)) << i;
    if (i > 0) {
      EXPECT_TRUE(Dichtbij(f.Omlaag(i), i / 2.0L, 1e-19L)) << i;
    }
    t = t * 2 / (i + 1);
  }
  EXPECT_EQ(Modus(v), 2);  // the terms of 1 and 2 are equal: the upper one
  EXPECT_EQ(Modus(PoissonVerdeling(2.5L)), 2);
  EXPECT_EQ(Modus(PoissonVerdeling(0)), 0);
  // A mean beyond the Longint counts: the mode stays inside the support.
  EXPECT_EQ(Modus(PoissonVerdeling(1e30L)), MaxLongint);
}

// The mode at the ends of the support and for degenerate parameters, and the
// ratios that do not exist there given as 0, never as inf or NaN.
TEST(Kansverdeling, DegenerateDistributions) {
  struct Case {
    const char* what;
    T_Kansverdeling v;
    Longint modus;
  };
  const Case cases[] = {
      {"Bin(5, 0)", BinomiaalVerdeling(5, 0), 0},
      {"Bin(5, -0)", BinomiaalVerdeling(5, -0.0L), 0},
      {"Bin(5, 1)", BinomiaalVerdeling(5, 1), 5},
      {"Bin(0, 0.5)", BinomiaalVerdeling(0, 0.5L), 0},
      {"Poi(0)", PoissonVerdeling(0), 0},
      {"Hyp(10, 4, 0)", HyperGeoVerdeling(10, 4, 0), 0},
      {"Hyp(10, 4, 10)", HyperGeoVerdeling(10, 4, 10), 4},
      {"Hyp(10, 0, 5)", HyperGeoVerdeling(10, 0, 5), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const T_Drager d = Drager(c.v);
    EXPECT_EQ(Modus(c.v), c.modus);
    EXPECT_EQ(Term(c.v, c.modus), 1);
    EXPECT_EQ(Cumulatief(c.v, d.lo, d.hi), 1);
    const T_Verhoudingen f(c.v);
    EXPECT_EQ(c.modus > d.lo ? f.Omlaag(c.modus) : 0, 0);
    EXPECT_EQ(f.Omhoog(c.modus), 0);
    EXPECT_TRUE(std::isfinite(f.Omlaag(c.modus)));
  }
}

// Over large distributions the mode holds the largest term, and every term
// built from it by the ratios agrees with the library's own term.
TEST(Kansverdeling, RatiosFromTheModeRebuildTheDistribution) {
  const T_Kansverdeling cases[] = {
      BinomiaalVerdeling(1000, 0.3L),
      BinomiaalVerdeling(99999, 1e-4L),
      PoissonVerdeling(500.5L),
      PoissonVerdeling(0.7L),
      HyperGeoVerdeling(5000, 1000, 1500),
      HyperGeoVerdeling(99999, 50000, 99000),
  };
  for (const T_Kansverdeling& v : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(v.soort)) + " n " + std::to_string(v.n) +
                 " Npop " + std::to_string(v.Npop));
    const T_Verhoudingen f(v);
    const Longint top = Modus(v);
    const T_Drager d = Drager(v);
    const Extended t0 = Term(v, top);
    Extended t = t0;
    for (Longint i = top; i < d.hi && t > 1e-300L; ++i) {
      t = t * f.Omhoog(i);
      EXPECT_LE(t, t0) << i + 1;
      ASSERT_TRUE(Dichtbij(t, Term(v, i + 1), 1e-12L)) << i + 1;
    }
    t = t0;
    for (Longint i = top; i > d.lo && t > 1e-300L; --i) {
      t = t * f.Omlaag(i);
      EXPECT_LE(t, t0) << i - 1;
      ASSERT_TRUE(Dichtbij(t, Term(v, i - 1), 1e-12L)) << i - 1;
    }
  }
}

TEST(NormaleDichtheid, HandWorkedValues) {
  // 1 / sqrt(2 pi) and e^-1/2 / sqrt(2 pi), to 20 digits.
  EXPECT_TRUE(Dichtbij(NormaleDichtheid(0, 0, 1), 0.39894228040143267794L, 1e-18L));
  EXPECT_TRUE(Dichtbij(NormaleDichtheid(3, 2, 1), 0.24197072451914334980L, 1e-18L));
  EXPECT_TRUE(Dichtbij(NormaleDichtheid(1, 2, 1), 0.24197072451914334980L, 1e-18L));
  EXPECT_TRUE(Dichtbij(NormaleDichtheid(5, 5, 2), 0.39894228040143267794L / 2, 1e-18L));
  // Far out the density is 0, not NaN.
  EXPECT_EQ(NormaleDichtheid(1e6L, 0, 1), 0);
}

TEST(Kansverdeling, PiIsTheNearestExtended) {
  EXPECT_EQ(Pi, std::numbers::pi_v<long double>);
  EXPECT_EQ(TweePi, 2 * std::numbers::pi_v<long double>);
}

// A distribution outside the library's domain stops the program in every
// build instead of giving probabilities outside 0..1.
TEST(KansverdelingDeathTest, ParametersOutsideTheDomainStopTheProgram) {
  EXPECT_DEATH(BinomiaalVerdeling(10, 1.5L), "interne fout: binomiale verdeling");
  EXPECT_DEATH(BinomiaalVerdeling(10, -0.2L), "interne fout: binomiale verdeling");
  EXPECT_DEATH(BinomiaalVerdeling(10, NAN), "interne fout: binomiale verdeling");
  EXPECT_DEATH(BinomiaalVerdeling(-1, 0.5L), "interne fout: binomiale verdeling: n < 0 -1");
  EXPECT_DEATH(PoissonVerdeling(-1), "interne fout: poissonverdeling");
  EXPECT_DEATH(PoissonVerdeling(INFINITY), "interne fout: poissonverdeling");
  EXPECT_DEATH(HyperGeoVerdeling(10, 11, 5), "interne fout: hypergeometrische verdeling: n");
  EXPECT_DEATH(HyperGeoVerdeling(10, -1, 5), "interne fout: hypergeometrische verdeling: n");
  EXPECT_DEATH(HyperGeoVerdeling(10, 5, 11), "interne fout: hypergeometrische verdeling: M");
  EXPECT_DEATH(NormaleDichtheid(0, 0, 0), "interne fout: normale dichtheid");
  EXPECT_DEATH(NormaleDichtheid(0, 0, -1), "interne fout: normale dichtheid");
}

}  // namespace
