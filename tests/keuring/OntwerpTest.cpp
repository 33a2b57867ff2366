#include <gtest/gtest.h>

#include "keuring/Keuring.h"
#include "keuring/PlanTekst.h"
#include "keuring/PlanUitkomst.h"
#include "tests/grens/GrensReferentie.h"

namespace {

using ref::Hoog;

Hoog RefPa(T_Meth Meth, Longint N, Longint n, Longint c, Extended p) {
  return ref::Kans(Meth, id_LE, n, c, N, p);
}

// The smallest plan by a plain scan of every n and c on the 50-digit P.
std::optional<T_Plan> RefOntwerp(T_Meth Meth, Longint N, const T_Eisen& E, Longint NMax) {
  for (Longint n = 1; n <= NMax; ++n) {
    Longint c = 0;
    while (c <= n && RefPa(Meth, N, n, c, E.AQL) < 1 - Hoog(E.alfa)) ++c;
    if (c <= n && RefPa(Meth, N, n, c, E.LTPD) <= Hoog(E.beta)) return T_Plan{n, c};
  }
  return std::nullopt;
}

struct Geval {
  const char* naam;
  T_Partij L;
  T_Eisen E;
  T_Plan plan;  // worked out beforehand; the scan confirms it
};

// AQL 1 %, alfa 5 %, LTPD 6 %, beta 10 %: the nomogram's n = 89, c = 2
// accepts at the AQL with only 0.93969; the smallest plans are larger.
const Geval C_Gevallen[] = {
    {"binomiaal", {id_BinomiaalFormule, 0}, {0.01L, 0.05L, 0.06L, 0.10L}, {110, 3}},
    {"poisson", {id_PoissonFormule, 0}, {0.01L, 0.05L, 0.06L, 0.10L}, {112, 3}},
    // a lot of 50: D = 2 at the AQL, 10 at the LTPD
    {"hypergeometrisch klein", {id_Hypergeometrisch, 50}, {0.04L, 0.05L, 0.20L, 0.10L}, {22, 2}},
    // the smallest plan has c = n: the block bound by n - c does not hold
    // for the normal approximations there
    {"poisson normaal c = n", {id_PoissonNormaal, 0}, {0.99L, 0.49L, 0.992L, 0.645L}, {2, 2}},
    // a producer's risk far below 1e-15: compared as the tail itself, not
    // P(X <= c) against 1 - alfa
    {"binomiaal alfa 1e-16", {id_BinomiaalFormule, 0}, {0.01L, 1e-16L, 0.1L, 0.3L}, {283, 25}},
    {"binomiaal alfa 1e-30", {id_BinomiaalFormule, 0}, {0.01L, 1e-30L, 0.1L, 0.3L}, {512, 47}},
    {"poisson alfa 1e-16", {id_PoissonFormule, 0}, {0.01L, 1e-16L, 0.1L, 0.3L}, {295, 26}},
    {"hypergeometrisch alfa 1e-16",
     {id_Hypergeometrisch, 5000},
     {0.01L, 1e-16L, 0.1L, 0.3L},
     {251, 22}},
    {"binomiaal normaal c = n",
     {id_BinomiaalNormaal, 0},
     {0.99L, 0.171L, 0.993L, 0.972L},
     {15, 15}},
    // c = n past n = 1 / (2 (1 - LTPD)), where P(X <= n) at the LTPD grows
    // with n again: a block's bound is its P at the block's start
    {"binomiaal normaal c = n voorbij het minimum",
     {id_BinomiaalNormaal, 0},
     {0.99L, 0.0504L, 0.995L, 0.9265L},
     {150, 150}},
};

TEST(OntwerpPlan, FindsTheSmallestPlanWhereTheNomogramFails) {
  const Hoog nomogram = RefPa(id_BinomiaalFormule, 0, 89, 2, 0.01L);
  EXPECT_LT(nomogram, Hoog(0.95L));
  EXPECT_NEAR(double(nomogram), 0.9397, 5e-5);
  for (const Geval& g : C_Gevallen) {
    SCOPED_TRACE(g.naam);
    const T_Ontwerp O = OntwerpPlan(g.L, g.E);
    ASSERT_FALSE(O.geen) << GeenPlanTekst(O);
    EXPECT_EQ(O.Plan.n, g.plan.n);
    EXPECT_EQ(O.Plan.c, g.plan.c);
    const std::optional<T_Plan> r = RefOntwerp(g.L.Meth, g.L.Npop, g.E, g.plan.n);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->n, O.Plan.n);
    EXPECT_EQ(r->c, O.Plan.c);
    // the form's normal distribution function is good to about 1e-7
    const bool normaal = g.L.Meth == id_BinomiaalNormaal || g.L.Meth == id_PoissonNormaal;
    const double tol = normaal ? 1e-6 : 1e-15;
    EXPECT_NEAR(double(O.PaAQL), double(RefPa(g.L.Meth, g.L.Npop, r->n, r->c, g.E.AQL)), tol);
    EXPECT_NEAR(double(O.PaLTPD), double(RefPa(g.L.Meth, g.L.Npop, r->n, r->c, g.E.LTPD)), tol);
    EXPECT_GE(O.PaAQL, 1 - g.E.alfa);
    const Hoog risico = 1 - RefPa(g.L.Meth, g.L.Npop, r->n, r->c, g.E.AQL);
    EXPECT_LE(Hoog(O.producentenrisico), Hoog(g.E.alfa) * (1 + Hoog(1e-15)));
    EXPECT_LE(abs(Hoog(O.producentenrisico) - risico), normaal ? Hoog(1e-6) : risico * 1e-12);
    EXPECT_LE(O.PaLTPD, g.E.beta);
    EXPECT_EQ(GeenPlanTekst(O), "");
  }
}

// Pa(LTPD) of 1/0 is 1 - LTPD: the decimal 1e-6 = beta, held 2.4e-14 above
// it from the binary LTPD. It touches beta, as the same tail does at an LTPD
// near 0 (Pa of 1/1 at the LTPD 0.999999 is the mirror P(X <= 1) = 1, so
// the mirror is the risk of 1/0 at an AQL of 1e-6 against alpha 1e-6).
TEST(OntwerpPlan, ARiskThatIsTheDecimalThresholdTouchesIt) {
  const struct {
    const char* naam;
    T_Eisen E;
  } C_Raken[] = {{"beta bij LTPD bijna 1", {0.5L, 0.6L, 0.999999L, 1e-6L}},
                 {"alfa bij AQL bijna 0", {1e-6L, 1e-6L, 0.99L, 0.02L}}};
  for (const auto& g : C_Raken) {
    SCOPED_TRACE(g.naam);
    const T_Ontwerp O = OntwerpPlan({id_BinomiaalFormule, 0}, g.E);
    ASSERT_FALSE(O.geen) << GeenPlanTekst(O);
    EXPECT_EQ(O.Plan.n, 1);
    EXPECT_EQ(O.Plan.c, 0);
  }
}

TEST(OntwerpPlan, SaysWhyThereIsNoPlan) {
  const struct {
    const char* naam;
    T_Partij L;
    T_Eisen E;
    T_GeenPlan reden;
    const char* tekst;
  } C_Geen[] = {
      {"AQL = LTPD",
       {id_BinomiaalFormule, 0},
       {0.05L, 0.05L, 0.05L, 0.10L},
       T_GeenPlan::AQLNietKleiner,
       "geen plan: de AQL is niet kleiner dan de LTPD"},
      {"AQL > LTPD",
       {id_Hypergeometrisch, 100},
       {0.2L, 0.05L, 0.1L, 0.10L},
       T_GeenPlan::AQLNietKleiner,
       "geen plan: de AQL is niet kleiner dan de LTPD"},
      // 20 x 0.01 and 20 x 0.02 both round to D = 0
      {"zelfde D",
       {id_Hypergeometrisch, 20},
       {0.01L, 0.05L, 0.02L, 0.10L},
       T_GeenPlan::ZelfdeD,
       "geen plan: bij deze N geven AQL en LTPD hetzelfde aantal defecten in de partij (D = 0)"},
      // 50 x 0.03 = 1.5 and 50 x 0.05 = 2.5 both round to D = 2 (cut off,
      // they would be 1 and 2)
      {"zelfde D na afronden",
       {id_Hypergeometrisch, 50},
       {0.03L, 0.05L, 0.05L, 0.10L},
       T_GeenPlan::ZelfdeD,
       "geen plan: bij deze N geven AQL en LTPD hetzelfde aantal defecten in de partij (D = 2)"},
      // 1 % against 2 % needs far more than a lot of 200
      {"bereik op",
       {id_BinomiaalFormule, 200},
       {0.01L, 0.05L, 0.02L, 0.10L},
       T_GeenPlan::BereikOp,
       "geen plan: geen n tot 200 haalt beide risico's"},
  };
  for (const auto& g : C_Geen) {
    SCOPED_TRACE(g.naam);
    const T_Ontwerp O = OntwerpPlan(g.L, g.E);
    ASSERT_TRUE(O.geen);
    EXPECT_EQ(*O.geen, g.reden);
    EXPECT_EQ(GeenPlanTekst(O), g.tekst);
  }
  EXPECT_FALSE(RefOntwerp(id_BinomiaalFormule, 200, {0.01L, 0.05L, 0.02L, 0.10L}, 200));
}

// The design says which D each quality gives in the lot: N p from the binary
// p, as the form forms M; 5000 x 0.0101 is 50.5 in decimals, the binary
// 0.0101 lies above it.
TEST(OntwerpTekst, NamesTheLotsDefectivesOfEachQuality) {
  T_Ontworpen o;
  o.partij = {id_Hypergeometrisch, 5000};
  o.eisen = {0.01L, 0.05L, 0.0101L, 0.10L};
  o.ontwerp = OntwerpPlan(o.partij, o.eisen);
  ASSERT_FALSE(o.ontwerp.geen);
  const std::vector<std::string> t = OntwerpTekst(o);
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[2], "D = 50 bij de AQL, D = 51 bij de LTPD");
}

}  // namespace
