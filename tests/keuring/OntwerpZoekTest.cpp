#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "base/RaaktAlfa.h"
#include "keuring/Aanvaarding.h"
#include "keuring/Keuring.h"

namespace {

// The smallest plan by a plain scan: every n from 1, every c from the
// smallest of the n before (that c only grows with n), each decided on the
// method's own P as the search decides it: the producer's risk 1 - P(X <= c)
// as its own tail against alfa.
std::optional<T_Plan> PlainOntwerp(const T_Partij& L, const T_Eisen& E, Longint NMax) {
  Longint vanaf = 0;
  for (Longint n = 1; n <= NMax; ++n) {
    for (Longint c = vanaf; c <= n; ++c) {
      vanaf = c;
      const Extended R0 = KansBovenLinks(T_Model{L.Meth, n, L.Npop, E.AQL}, c);
      if (R0 > E.alfa && !RaaktAlfa(R0, E.alfa)) continue;
      const Extended P1 = KansLinks(T_Model{L.Meth, n, L.Npop, E.LTPD}, c);
      if (P1 <= E.beta || RaaktAlfa(P1, E.beta)) return T_Plan{n, c};
      break;
    }
  }
  return std::nullopt;
}

const T_Meth C_Methoden[] = {id_BinomiaalFormule, id_BinomiaalNormaal, id_PoissonFormule,
                             id_PoissonNormaal, id_Hypergeometrisch};

// Random lots up to 3000 (the range ends at N), qualities anywhere, close or far
// apart, beta anywhere in (0, 1) and alfa between 10^-AlfaVan and
// 10^-AlfaTot: the search by recurrences and bounds finds the plan the plain
// scan finds, or none where it finds none. The number of plans found.
int VergelijkMetPlainScan(unsigned Zaad, int Aantal, double AlfaVan, double AlfaTot) {
  std::mt19937_64 gen(Zaad);
  std::uniform_real_distribution<double> u(0, 1);
  int plannen = 0;
  for (int i = 0; i < Aantal; ++i) {
    const T_Meth Meth = C_Methoden[i % 5];
    const Longint N = 20 + Longint(std::pow(u(gen), 2) * 2980);
    const Extended aql = Extended(std::pow(10.0, -3 * u(gen)));
    const Extended ltpd = aql + (1 - aql) * Extended(std::pow(u(gen), 3));
    const Extended alfa =
        Extended(std::pow(10.0, -(AlfaVan + (AlfaTot - AlfaVan) * u(gen)))) * 0.999L;
    const Extended beta = Extended(std::pow(10.0, -4 * u(gen))) * 0.999L;
    if (ltpd >= 1 || ltpd <= aql) continue;
    const T_Partij L{Meth, N};
    const T_Eisen E{aql, alfa, ltpd, beta};
    SCOPED_TRACE(testing::Message()
                 << "method " << Meth << " N " << N << " AQL " << double(aql) << " LTPD "
                 << double(ltpd) << " alfa " << double(alfa) << " beta " << double(beta));
    const T_Ontwerp O = OntwerpPlan(L, E);
    if (O.geen && *O.geen == T_GeenPlan::ZelfdeD) continue;
    const std::optional<T_Plan> r = PlainOntwerp(L, E, N);
    EXPECT_EQ(bool(r), !O.geen);
    if (!r || O.geen) continue;
    ++plannen;
    EXPECT_EQ(O.Plan.n, r->n);
    EXPECT_EQ(O.Plan.c, r->c);
  }
  return plannen;
}

TEST(OntwerpPlan, EqualsThePlainScanOnRandomCases) {
  EXPECT_GT(VergelijkMetPlainScan(19, 600, 0, 4), 200);  // not mostly "geen plan"
}

// A tiny producer's risk, where P(X <= c) at the AQL lies within the exact
// sums' accuracy of 1 - alfa at nearly every n.
TEST(OntwerpPlan, EqualsThePlainScanForATinyProducersRisk) {
  EXPECT_GT(VergelijkMetPlainScan(23, 300, 9, 16), 100);
}

// At N = 99999, where the search skips blocks and scans long stretches by
// the recurrences: the same plan as the search that takes the exact P at
// every n it scans.
TEST(OntwerpPlan, EqualsTheExactScanOnLargeCases) {
  const struct {
    T_Meth Meth;
    Extended aql, ltpd, alfa, beta;
  } C_Gevallen[] = {
      {id_BinomiaalFormule, 0.1L, 0.104L, 0.3L, 0.3L},
      {id_BinomiaalFormule, 0.01L, 0.0125L, 0.001L, 0.2L},
      {id_BinomiaalFormule, 0.9L, 0.91L, 1e-9L, 0.4L},
      {id_PoissonFormule, 0.3L, 0.305L, 0.4L, 0.4L},
      {id_PoissonFormule, 0.05L, 0.06L, 0.3L, 1e-16L},
      {id_Hypergeometrisch, 0.3L, 0.305L, 0.4L, 0.4L},
      {id_Hypergeometrisch, 0.02L, 0.021L, 0.05L, 0.1L},
      {id_BinomiaalFormule, 0.5L, 0.5119576258L, 1e-12L, 0.3L},
      {id_PoissonFormule, 0.9L, 0.9227908938L, 1e-12L, 0.3L},
      {id_Hypergeometrisch, 0.5L, 0.5113954469L, 1e-12L, 0.3L},
      // an AQL near 1 with a tiny alfa: up to far into the range no c up to
      // n meets 1 - alfa; the second plan is at the first n where c = n does
      {id_PoissonFormule, 0.98L, 0.99934L, 1e-9L, 0.49L},
      {id_PoissonFormule, 0.98L, 0.9999L, 1e-9L, 0.6L},
  };
  for (const auto& g : C_Gevallen) {
    SCOPED_TRACE(testing::Message() << "method " << int(g.Meth) << " AQL " << double(g.aql));
    const T_Model M{g.Meth, 0, 99999, g.aql};
    const auto snel = ZoekAanvaardingsregel(M, g.alfa, g.ltpd, g.beta, 99999);
    const auto exact = ZoekAanvaardingsregel(M, g.alfa, g.ltpd, g.beta, 99999, false);
    ASSERT_TRUE(exact);
    ASSERT_TRUE(snel);
    EXPECT_GT(exact->n, 1000) << exact->n;
    EXPECT_EQ(snel->n, exact->n);
    EXPECT_EQ(snel->c, exact->c);
  }
}

}  // namespace
