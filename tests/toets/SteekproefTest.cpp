#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <optional>
#include <vector>

#include "toets/Toets.h"
#include "toets/ToetsInhoud.h"

namespace {

using Hoog = boost::multiprecision::cpp_bin_float_50;

// The binomial power of the test at sample size n in 50 digits: the
// probabilities by the recurrence of the terms, the region by a scan.
Hoog RefVermogen(Longint n, T_Alternatief H1, const Hoog& p0, const Hoog& p1, const Hoog& alfa) {
  const auto termen = [n](const Hoog& p) {
    std::vector<Hoog> t(static_cast<std::size_t>(n) + 1);
    t[0] = pow(1 - p, n);
    for (Longint i = 1; i <= n; ++i) t[i] = t[i - 1] * (n - i + 1) / i * p / (1 - p);
    return t;
  };
  const std::vector<Hoog> t0 = termen(p0), t1 = termen(p1);
  const Hoog staart = H1 == T_Alternatief::Tweezijdig ? alfa / 2 : alfa;
  Hoog vermogen = 0;
  if (H1 != T_Alternatief::Rechts) {
    Hoog s0 = 0, s1 = 0;
    for (Longint g = 0; g <= n && (s0 += t0[g]) <= staart; ++g) vermogen = (s1 += t1[g]);
  }
  if (H1 != T_Alternatief::Links) {
    Hoog s0 = 0, s1 = 0, rechts = 0;
    for (Longint g = n; g >= 0 && (s0 += t0[g]) <= staart; --g) rechts = (s1 += t1[g]);
    vermogen += rechts;
  }
  return vermogen;
}

struct Ontwerp {
  T_Alternatief H1;
  Extended p0, p1, alfa, vermogen;
  Longint NMax;
};

// Sawtooth cases: the first n that reaches the power is followed by ones
// that do not.
const Ontwerp C_Ontwerpen[] = {
    {T_Alternatief::Rechts, 0.5L, 0.7L, 0.05L, 0.8L, 200},
    {T_Alternatief::Links, 0.4L, 0.2L, 0.01L, 0.9L, 200},
    {T_Alternatief::Tweezijdig, 0.5L, 0.65L, 0.05L, 0.7L, 300},
};

TEST(ZoekSteekproefgrootte, SawtoothAnswersMatchTheReferenceScan) {
  for (const Ontwerp& o : C_Ontwerpen) {
    std::optional<Longint> eerste, laatsteNiet;
    for (Longint n = 1; n <= o.NMax; ++n) {
      const bool haalt =
          RefVermogen(n, o.H1, Hoog(o.p0), Hoog(o.p1), Hoog(o.alfa)) >= Hoog(o.vermogen);
      if (haalt && !eerste) eerste = n;
      if (!haalt) laatsteNiet = n;
    }
    ASSERT_TRUE(eerste && laatsteNiet && *laatsteNiet > *eerste && *laatsteNiet < o.NMax)
        << "not a sawtooth case";
    const T_Steekproefgrootte s = ZoekSteekproefgrootte({id_BinomiaalFormule, 1, 0, o.p0}, o.H1,
                                                        o.alfa, o.p1, o.vermogen, o.NMax);
    EXPECT_TRUE(s.gehaald);
    EXPECT_EQ(s.kleinsteN, *eerste);
    EXPECT_TRUE(s.blijft);
    EXPECT_EQ(s.blijftVanaf, *laatsteNiet + 1);
  }
}

TEST(ZoekSteekproefgrootte, NotReachedAndNeverStaysReached) {
  // p1 on the wrong side of p0: the power stays below alpha.
  const T_Steekproefgrootte a = ZoekSteekproefgrootte(
      {id_BinomiaalFormule, 1, 0, 0.5L}, T_Alternatief::Rechts, 0.05L, 0.4L, 0.5L, 99999);
  EXPECT_FALSE(a.gehaald);
  EXPECT_FALSE(a.blijft);
  // The isolated lot: n ends at N, and there the whole lot is seen.
  const T_Steekproefgrootte b = ZoekSteekproefgrootte(
      {id_Hypergeometrisch, 1, 40, 0.5L}, T_Alternatief::Rechts, 0.05L, 0.6L, 0.99L, 40);
  EXPECT_EQ(b.NMax, 40);
  EXPECT_TRUE(b.gehaald);
  EXPECT_LE(b.kleinsteN, 40);
}

// The first n that reaches the power and the last that does not, by the
// power of every n up to NMax, each with its own critical region.
struct Scan {
  std::optional<Longint> eerste, laatsteNiet;
};
Scan ElkeN(const T_Model& M0, T_Alternatief H1, Extended alfa, Extended p1, Extended V,
           Longint NMax) {
  Scan r;
  for (Longint n = 1; n <= NMax; ++n) {
    T_Model M = M0;
    M.n = n;
    const T_Beslisregel R = KritiekGebied(H1, M, alfa);
    M.p = p1;
    const bool haalt = KansVanRegel(R, M) >= V;
    if (haalt && !r.eerste) r.eerste = n;
    if (!haalt) r.laatsteNiet = n;
  }
  return r;
}

void VergelijkMetElkeN(const T_Model& M, T_Alternatief H1, Extended alfa, Extended p1, Extended V,
                       Longint NMax) {
  const Scan e = ElkeN(M, H1, alfa, p1, V, NMax);
  const T_Steekproefgrootte s = ZoekSteekproefgrootte(M, H1, alfa, p1, V, NMax);
  ASSERT_TRUE(e.eerste);
  EXPECT_EQ(s.kleinsteN, *e.eerste);
  EXPECT_EQ(s.blijftVanaf, e.laatsteNiet ? *e.laatsteNiet + 1 : *e.eerste);
}

// The block bounds of the search, and the binomial formula's pass over n,
// against the power of every n.
TEST(ZoekSteekproefgrootte, AgreesWithThePowerOfEveryN) {
  const T_Model modellen[] = {
      {id_BinomiaalFormule, 1, 0, 0.1L},    {id_BinomiaalFormule, 1, 0, 0.9L},
      {id_Hypergeometrisch, 1, 3000, 0.1L}, {id_PoissonFormule, 1, 0, 0.1L},
      {id_BinomiaalNormaal, 1, 0, 0.1L},    {id_PoissonNormaal, 1, 0, 0.1L}};
  for (const T_Model& m : modellen) {
    for (T_Alternatief H1 : {T_Alternatief::Rechts, T_Alternatief::Tweezijdig}) {
      SCOPED_TRACE(int(m.Meth));
      VergelijkMetElkeN(m, H1, 0.05L, m.p + 0.05L, 0.85L, 2000);
    }
  }
}

// Cases at the edges of the block bounds, against the power of every n.
TEST(ZoekSteekproefgrootte, EdgeCasesAgreeWithThePowerOfEveryN) {
  const struct {
    const char* naam;
    T_Model M;
    T_Alternatief H1;
    Extended alfa, p1, V;
    Longint NMax;
  } C_Gevallen[] = {
      // p1 just below p0 near 1: the bound by the count without the
      // property decides; on the wrong side of the block it skips 7328
      {"binomiaal normaal links p0 0.8",
       {id_BinomiaalNormaal, 1, 0, 0.8L},
       T_Alternatief::Links,
       0.1L,
       0.79L,
       0.8L,
       8000},
      // the Poisson formula's pass over n, where the region reaches n and
      // where its two sides meet (each count once)
      {"poisson rechts p0 0.99",
       {id_PoissonFormule, 1, 0, 0.99L},
       T_Alternatief::Rechts,
       0.6L,
       0.991L,
       0.5L,
       200},
      {"poisson links tot n",
       {id_PoissonFormule, 1, 0, 0.99L},
       T_Alternatief::Links,
       0.9L,
       0.97L,
       0.5L,
       1200},
      {"poisson zijden raken p0 0.95",
       {id_PoissonFormule, 1, 0, 0.95L},
       T_Alternatief::Tweezijdig,
       0.9L,
       0.97L,
       0.8L,
       1300},
      {"poisson zijden raken p0 0.99",
       {id_PoissonFormule, 1, 0, 0.99L},
       T_Alternatief::Tweezijdig,
       0.9L,
       0.97L,
       0.8L,
       1100},
      // nearly every item has the property: the left side lies at the
      // support's first count, which moves up with n, where the power
      // reaches 0.1
      {"hypergeometrisch links aan de rand van de drager",
       {id_Hypergeometrisch, 1, 600, 0.99L},
       T_Alternatief::Links,
       1e-6L,
       0.95L,
       0.1L,
       600},
      // the right side appears only from n = 1000 or so on, and with it the
      // power: before, the bound of a block without a right side at its end
      // takes none
      {"poisson normaal rechts verschijnt",
       {id_PoissonNormaal, 1, 0, 0.95L},
       T_Alternatief::Tweezijdig,
       0.1L,
       0.98L,
       0.2L,
       3000},
      {"binomiaal normaal rechts verschijnt",
       {id_BinomiaalNormaal, 1, 0, 0.95L},
       T_Alternatief::Tweezijdig,
       0.1L,
       0.98L,
       0.2L,
       3000},
      // p1 close to p0: the smooth bounds of the normal approximations skip
      // the blocks the sides' bounds cannot, on either side of the answer
      {"binomiaal normaal p1 dicht bij p0 links",
       {id_BinomiaalNormaal, 1, 0, 0.5L},
       T_Alternatief::Links,
       0.3L,
       0.495L,
       0.5L,
       4000},
      {"poisson normaal p1 dicht bij p0 tweezijdig",
       {id_PoissonNormaal, 1, 0, 0.5L},
       T_Alternatief::Tweezijdig,
       0.05L,
       0.55L,
       0.8L,
       3000},
      {"binomiaal normaal p1 dicht bij p0 0.99 rechts",
       {id_BinomiaalNormaal, 1, 0, 0.99L},
       T_Alternatief::Rechts,
       0.05L,
       0.995L,
       0.9L,
       3000},
      {"poisson zijden raken p1 0.5",
       {id_PoissonFormule, 1, 0, 0.8L},
       T_Alternatief::Tweezijdig,
       0.9L,
       0.5L,
       0.99L,
       200},
  };
  for (const auto& g : C_Gevallen) {
    SCOPED_TRACE(g.naam);
    VergelijkMetElkeN(g.M, g.H1, g.alfa, g.p1, g.V, g.NMax);
  }
}

}  // namespace
