#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/grens/GrensReferentie.h"
#include "toets/Toets.h"
#include "toets/ToetsInhoud.h"

namespace {

using ref::Hoog;

// The critical region by a plain scan over every count on the 50-digit P.
struct RefGebied {
  std::optional<Longint> links, rechts;
};
RefGebied RefKritiek(const T_Model& M, T_Alternatief H1, Extended alfa) {
  const Hoog staart = H1 == T_Alternatief::Tweezijdig ? Hoog(alfa) / 2 : Hoog(alfa);
  RefGebied r;
  if (H1 != T_Alternatief::Rechts)
    for (Longint g = 0; g <= M.n; ++g)
      if (ref::Kans(M.Meth, id_LE, M.n, g, M.Npop, M.p) <= staart) r.links = g;
  if (H1 != T_Alternatief::Links)
    for (Longint g = M.n; g >= 0; --g)
      if (ref::Kans(M.Meth, id_GE, M.n, g, M.Npop, M.p) <= staart) r.rechts = g;
  return r;
}

struct Geval {
  const char* naam;
  T_Model M;
  Longint k;
  T_Alternatief H1;
  Extended alfa;
  bool verwerpen;
  const char* gebied;  // as the CSV writes it
};

constexpr T_Alternatief L = T_Alternatief::Links, R = T_Alternatief::Rechts,
                        T = T_Alternatief::Tweezijdig;

// The decisions and regions are worked by hand; the P's are checked against
// the 50-digit reference.
const Geval C_Gevallen[] = {
    {"26 van 40", {id_BinomiaalFormule, 40, 0, 0.5L}, 26, R, 0.05L, true, "X>=26"},
    {"4 van 6", {id_BinomiaalFormule, 6, 0, 0.5L}, 4, R, 0.05L, false, "X>=6"},
    // P(X >= 4) = 0.03078 > 0.025: not rejected, while the "minimum
    // likelihood" p-value (P(4) + P(5) = 0.03078 < 0.05) would reject.
    {"n 5 p0 0.3 k 4 tweezijdig", {id_BinomiaalFormule, 5, 0, 0.3L}, 4, T, 0.05L, false, "X>=5"},
    {"k = 0", {id_BinomiaalFormule, 10, 0, 0.5L}, 0, L, 0.05L, true, "X<=1"},
    {"k = n", {id_BinomiaalFormule, 10, 0, 0.5L}, 10, R, 0.05L, true, "X>=9"},
    {"k = n tweezijdig", {id_BinomiaalFormule, 10, 0, 0.5L}, 10, T, 0.05L, true, "X<=1 of X>=9"},
    {"lege gebied", {id_BinomiaalFormule, 3, 0, 0.5L}, 0, T, 0.05L, false, "leeg"},
    {"p0 = 0", {id_BinomiaalFormule, 10, 0, 0.0L}, 0, R, 0.05L, false, "X>=1"},
    {"p0 = 0 links", {id_BinomiaalFormule, 10, 0, 0.0L}, 0, L, 0.05L, false, "leeg"},
    {"p0 = 1", {id_BinomiaalFormule, 10, 0, 1.0L}, 9, L, 0.05L, true, "X<=9"},
    {"alfa klein", {id_BinomiaalFormule, 100, 0, 0.5L}, 93, R, 1e-20L, false, "X>=94"},
    {"alfa geraakt", {id_BinomiaalFormule, 6, 0, 0.5L}, 6, R, 0.015625L, true, "X>=6"},
    // P(X >= 2) = 0.1 x 0.1 lies a rounding above the binary 0.01
    {"alfa geraakt afgerond", {id_BinomiaalFormule, 2, 0, 0.1L}, 2, R, 0.01L, true, "X>=2"},
    // P(X <= 0) = 1 - p is the decimal 1e-6 = alpha, and 2.4e-14 above it
    // from the binary p; its mirror at p = 1e-6 is alpha exactly
    {"alfa geraakt bij p0 bijna 1",
     {id_BinomiaalFormule, 1, 0, 0.999999L},
     0,
     L,
     1e-6L,
     true,
     "X<=0"},
    {"alfa geraakt bij p0 bijna 0", {id_BinomiaalFormule, 1, 0, 1e-6L}, 1, R, 1e-6L, true, "X>=1"},
    // both tails are 0.75: twice the smaller is 1, not 1.5
    {"2 x staart tot 1", {id_BinomiaalFormule, 2, 0, 0.5L}, 1, T, 0.05L, false, "leeg"},
    {"hypergeometrisch klein N", {id_Hypergeometrisch, 10, 20, 0.25L}, 5, R, 0.05L, true, "X>=5"},
    {"binomiaal", {id_BinomiaalFormule, 50, 0, 0.3L}, 22, R, 0.05L, true, "X>=21"},
    {"binomiaal normaal", {id_BinomiaalNormaal, 50, 0, 0.3L}, 22, R, 0.05L, true, "X>=21"},
    {"poisson", {id_PoissonFormule, 50, 0, 0.3L}, 22, R, 0.05L, false, "X>=23"},
    {"poisson normaal", {id_PoissonNormaal, 50, 0, 0.3L}, 22, R, 0.05L, true, "X>=22"},
    {"hypergeometrisch", {id_Hypergeometrisch, 50, 200, 0.3L}, 22, R, 0.05L, true, "X>=21"},
    {"poisson links", {id_PoissonFormule, 200, 0, 0.02L}, 0, L, 0.05L, true, "X<=0"},
    // the sides overlap: each count once, the Poisson sums up to n
    {"poisson zijden overlappen",
     {id_PoissonFormule, 1, 0, 1.0L},
     0,
     T,
     0.999999L,
     true,
     "X<=0 of X>=1"},
    {"normaal tweezijdig",
     {id_BinomiaalNormaal, 400, 0, 0.5L},
     179,
     T,
     0.05L,
     true,
     "X<=179 of X>=221"},
};

// The case by its name in the test's listing, not by its bytes.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class ToetsTabel : public testing::TestWithParam<Geval> {};

TEST_P(ToetsTabel, RegionDecisionAndProbabilitiesMatchTheReference) {
  const Geval& g = GetParam();
  const T_ToetsUitkomst u = Toets(g.M, g.k, T_ToetsVraag{g.H1, g.alfa, {}, {}}, 99999);
  EXPECT_EQ(GebiedCsv(u.gebied), g.gebied);
  EXPECT_EQ(u.verwerpen, g.verwerpen);
  EXPECT_EQ(u.verwerpen, u.gebied.Verwerpt(g.k)) << "decision and region agree";

  // there the scan's P equals alpha, or lies a rounding above it
  if (std::string(g.naam).rfind("alfa geraakt", 0) != 0) {
    const RefGebied r = RefKritiek(g.M, g.H1, g.alfa);
    EXPECT_EQ(u.gebied.links, r.links);
    EXPECT_EQ(u.gebied.rechts, r.rechts);
  }
  const Hoog links = ref::Kans(g.M.Meth, id_LE, g.M.n, g.k, g.M.Npop, g.M.p);
  const Hoog rechts = ref::Kans(g.M.Meth, id_GE, g.M.n, g.k, g.M.Npop, g.M.p);
  const Hoog overschrijding = g.H1 == L   ? links
                              : g.H1 == R ? rechts
                                          : (links < rechts ? links : rechts);
  // The form's normal distribution function is good to about 1e-7.
  const bool normaal = g.M.Meth == id_BinomiaalNormaal || g.M.Meth == id_PoissonNormaal;
  const double tol = normaal ? 1e-5 : 1e-12;
  const auto dichtbij = [tol](Extended x, const Hoog& r) {
    const double d = static_cast<double>(r);
    EXPECT_NEAR(static_cast<double>(x), d, tol * d + 1e-300);
  };
  dichtbij(u.overschrijdingskans, overschrijding);
  if (g.H1 == T) {
    const Hoog twee = 2 * overschrijding;
    dichtbij(u.tweeKeerKleinsteStaart, twee < 1 ? twee : Hoog(1));
  }
  Hoog werkelijk = 0;
  if (u.gebied.links && u.gebied.rechts && *u.gebied.links + 1 >= *u.gebied.rechts) {
    werkelijk = ref::Kans(g.M.Meth, id_LE, g.M.n, g.M.n, g.M.Npop, g.M.p);  // every count once
  } else {
    if (u.gebied.links)
      werkelijk += ref::Kans(g.M.Meth, id_LE, g.M.n, *u.gebied.links, g.M.Npop, g.M.p);
    if (u.gebied.rechts)
      werkelijk += ref::Kans(g.M.Meth, id_GE, g.M.n, *u.gebied.rechts, g.M.Npop, g.M.p);
  }
  dichtbij(u.werkelijkeAlfa, werkelijk);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, ToetsTabel, testing::ValuesIn(C_Gevallen),
                         [](const testing::TestParamInfo<Geval>& i) {
                           std::string s = i.param.naam;
                           for (char& c : s)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

// Beta is P(the region keeps H0 | p1), 1 minus the power with each count
// once, as its own tail: a tiny beta is not 1 minus a power near 1, and
// with sides that meet only the Poisson formula's mass above n is kept.
TEST(Toets, BetaIsTheTailBetweenTheSides) {
  const struct {
    const char* naam;
    T_Model M;
    T_Alternatief H1;
    Extended alfa, p1;
  } C_Gevallen[] = {
      {"p0 = 0, beta 0.6^100", {id_BinomiaalFormule, 100, 0, 0.0L}, T, 0.05L, 0.4L},
      {"beide zijden", {id_BinomiaalFormule, 60, 0, 0.5L}, T, 0.05L, 0.3L},
      {"links", {id_PoissonFormule, 80, 0, 0.5L}, L, 0.01L, 0.1L},
      {"hypergeometrisch", {id_Hypergeometrisch, 40, 100, 0.3L}, R, 0.05L, 0.8L},
      {"zijden overlappen", {id_PoissonFormule, 1, 0, 1.0L}, T, 0.999999L, 0.52L},
  };
  for (const auto& g : C_Gevallen) {
    SCOPED_TRACE(g.naam);
    const T_ToetsUitkomst u = Toets(g.M, 0, T_ToetsVraag{g.H1, g.alfa, g.p1, {}}, 99999);
    ASSERT_TRUE(u.beta);
    // 1 - the power in 50 digits: no digits lost at 1e-23
    const auto [links, rechts] = u.gebied;
    Hoog ref = 1;
    if (links && rechts && *links + 1 >= *rechts) {
      ref -= ref::Kans(g.M.Meth, id_LE, g.M.n, g.M.n, g.M.Npop, g.p1);
    } else {
      if (links) ref -= ref::Kans(g.M.Meth, id_LE, g.M.n, *links, g.M.Npop, g.p1);
      if (rechts) ref -= ref::Kans(g.M.Meth, id_GE, g.M.n, *rechts, g.M.Npop, g.p1);
    }
    if (ref == 0) {
      EXPECT_EQ(*u.beta, 0);
    } else {
      EXPECT_LT(abs(Hoog(*u.beta) - ref) / ref, Hoog(1e-12));
    }
  }
}

TEST(Toets, TextbookValuesInExactFractions) {
  // 26 of 40 at 0.5: sum C(40, i) for i >= 26 over 2^40.
  const T_ToetsUitkomst a =
      Toets({id_BinomiaalFormule, 40, 0, 0.5L}, 26, {R, 0.05L, {}, {}}, 99999);
  EXPECT_NEAR(static_cast<double>(a.overschrijdingskans), 44360053772.0 / 1099511627776.0, 1e-15);
  // 4 of 6: (15 + 6 + 1) / 64.
  const T_ToetsUitkomst b = Toets({id_BinomiaalFormule, 6, 0, 0.5L}, 4, {R, 0.05L, {}, {}}, 99999);
  EXPECT_EQ(b.overschrijdingskans, 0.34375L);
  // n = 5, p0 = 0.3, k = 4: 5 0.3^4 0.7 + 0.3^5 = 0.03078, twice that beside it.
  const T_ToetsUitkomst c = Toets({id_BinomiaalFormule, 5, 0, 0.3L}, 4, {T, 0.05L, {}, {}}, 99999);
  EXPECT_NEAR(static_cast<double>(c.overschrijdingskans), 0.03078, 1e-15);
  EXPECT_NEAR(static_cast<double>(c.tweeKeerKleinsteStaart), 0.06156, 1e-15);
  EXPECT_FALSE(c.linkerStaart);
  // Hypergeometric N = 20, M = 5, n = 10, X >= 5: C(5,5) C(15,5) / C(20,10).
  const T_ToetsUitkomst d =
      Toets({id_Hypergeometrisch, 10, 20, 0.25L}, 5, {R, 0.05L, 0.5L, {}}, 99999);
  EXPECT_NEAR(static_cast<double>(d.overschrijdingskans), 3003.0 / 184756.0, 1e-16);
  // Power at p1 = 0.5, M = 10: P(X >= 5) = sum C(10,i) C(10,10-i) / C(20,10), i >= 5.
  EXPECT_NEAR(static_cast<double>(*d.vermogen), 0.6718591006516703, 1e-15);
  EXPECT_NEAR(static_cast<double>(*d.beta), 1 - 0.6718591006516703, 1e-15);
}

TEST(Toets, TextSaysTheComparisonTheDecisionAndAnEmptyRegion) {
  const auto a =
      ToetsTekst(Toets({id_BinomiaalFormule, 40, 0, 0.5L}, 26, {R, 0.05L, {}, {}}, 99999));
  EXPECT_EQ(a[1], "Kritiek gebied: X ≥ 26");
  EXPECT_EQ(a[2], "Overschrijdingskans: P(X ≥ 26) = 0.04035 ≤ α = 0.05000");
  EXPECT_EQ(a[3], "H₀ verwerpen");
  const auto b = ToetsTekst(Toets({id_BinomiaalFormule, 3, 0, 0.5L}, 0, {T, 0.05L, {}, {}}, 99999));
  EXPECT_EQ(b[1], "Kritiek gebied: leeg, bij deze n kan H₀ niet verworpen worden");
  EXPECT_EQ(b[2], "Overschrijdingskans: P(X ≤ 0) = 0.12500 > ½α = 0.02500");
  EXPECT_EQ(b[3], "2 × de kleinste staart: 0.25000");
  EXPECT_EQ(b[4], "H₀ niet verwerpen");
  // near 1 the digits that tell P and alpha apart: 1 - 2^-20 > 0.999999
  const auto c =
      ToetsTekst(Toets({id_BinomiaalFormule, 20, 0, 0.5L}, 1, {R, 0.999999L, {}, {}}, 99999));
  EXPECT_EQ(c[0], "H₀: p = p₀ = 0.50000, H₁: p > p₀ (rechtszijdig), α = 0.999999000");
  EXPECT_EQ(c[2], "Overschrijdingskans: P(X ≥ 1) = 0.9999990463 > α = 0.999999000");
}

TEST(ToetsPerMethode, HypergeometricNeedsNAndTheOthersAgreeWithTheirOwnTest) {
  T_Berekening B;
  B.n = 50;
  B.k = 22;
  B.p = 0.3L;
  B.Meth = id_PoissonFormule;
  const auto rijen = ToetsPerMethode(B, {R, 0.05L, {}, {}});
  for (const T_ToetsMethode& r : rijen) {
    EXPECT_EQ(r.gebruikt, r.Meth == id_PoissonFormule);
    if (r.Meth == id_Hypergeometrisch) {
      EXPECT_FALSE(r.beschikbaar);
      EXPECT_FALSE(r.reden.empty());
      continue;
    }
    EXPECT_EQ(r.uitkomst.verwerpen, r.Meth != id_PoissonFormule) << int(r.Meth);
  }
}

TEST(VermogensKromme, EndsAtZeroAndOneAndPassesAlphaAtP0) {
  const T_Model M{id_BinomiaalFormule, 40, 0, 0.5L};
  const T_Beslisregel R = KritiekGebied(T_Alternatief::Rechts, M, 0.05L);
  const auto k = VermogensKromme(R, M, 3);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].y, 0.0L);
  EXPECT_EQ(k[2].y, 1.0L);
  EXPECT_EQ(k[1].y, KansVanRegel(R, M));
}

}  // namespace
