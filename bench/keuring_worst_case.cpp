// Searches for the slowest designs of "Steekproefplan" at N = 99999 and in
// a small lot: every model, the AQL near 0, in the middle and near 1, risks
// from 1e-30 to nearly 1 - the other, and an LTPD set by the normal
// approximation so that the smallest plan lies at a chosen n: well inside
// the range, near its end, just past it (no plan), far past it. Each design
// is timed once; the slowest of each model are timed again as the best of
// three and printed. AQL near 1 with a tiny alpha is among them. With
// --grens MS it fails (exit 1) when the slowest of them takes longer: CI
// runs it so, with a bound an order of magnitude above the figures in
// bench/RESULTS.md.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "keuring/Keuring.h"

namespace {

template <class F>
double Beste(F f, int Keer) {
  double best = 1e30;
  for (int i = 0; i < Keer; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
    best = std::min(best, d.count());
  }
  return best;
}

// The upper alpha point of the standard normal distribution, by bisection.
double Z(double alfa) {
  double lo = -40, hi = 40;
  for (int i = 0; i < 200; ++i) {
    const double m = (lo + hi) / 2;
    (0.5 * std::erfc(m / std::sqrt(2.0)) > alfa ? lo : hi) = m;
  }
  return lo;
}

struct Uitslag {
  double ms;
  T_Meth Meth;
  Longint N;
  T_Eisen E;
  T_Ontwerp O;
};

}  // namespace

int main(int argc, char** argv) {
  const double grens = argc == 3 && std::string(argv[1]) == "--grens" ? std::atof(argv[2]) : 0;
  double traagste = 0;
  const T_Meth methoden[] = {id_BinomiaalFormule, id_BinomiaalNormaal, id_PoissonFormule,
                             id_PoissonNormaal, id_Hypergeometrisch};
  const Extended aqls[] = {1e-6L, 1e-4L, 0.01L,  0.1L,    0.5L,    0.9L,
                           0.98L, 0.99L, 0.999L, 0.9999L, 0.99999L};
  const Extended risicos[][2] = {{0.05L, 0.10L}, {1e-6L, 1e-6L},   {1e-12L, 0.3L}, {1e-16L, 0.3L},
                                 {0.3L, 1e-16L}, {0.2L, 0.2L},     {0.3L, 0.3L},   {0.4L, 0.4L},
                                 {0.49L, 0.49L}, {0.499L, 0.499L}, {0.1L, 0.85L},  {0.85L, 0.1L},
                                 {0.6L, 0.6L},   {1e-10L, 0.7L},   {1e-9L, 0.49L}, {1e-30L, 0.3L},
                                 {0.3L, 1e-30L}, {1e-30L, 1e-30L}, {1e-30L, 0.9L}, {0.9L, 1e-30L},
                                 {0.6L, 0.01L},  {0.01L, 0.6L}};
  // N and the n at which the smallest plan is to lie
  const struct {
    Longint N;
    double doelen[6];
  } partijen[] = {{99999, {20000, 90000, 99000, 99900, 110000, 400000}},
                  {500, {50, 300, 450, 495, 550, 2000}}};
  for (T_Meth m : methoden) {
    std::vector<Uitslag> lijst;
    for (const auto& P : partijen)
      for (Extended aql : aqls)
        for (const auto& r : risicos)
          for (double doel : P.doelen) {
            const double z = Z(double(r[0])) + Z(double(r[1]));
            // for alfa + beta >= 1 the plan is small: take a close pair anyway
            const double spreiding = m == id_PoissonFormule || m == id_PoissonNormaal
                                         ? double(aql)
                                         : double(aql * (1 - aql));
            const Extended ltpd = aql + Extended(std::max(z, 0.01) * std::sqrt(spreiding / doel));
            if (ltpd >= 1) continue;
            const T_Partij L{m, P.N};
            const T_Eisen E{aql, r[0], ltpd, r[1]};
            Uitslag u{0, m, P.N, E, {}};
            u.ms = Beste([&] { u.O = OntwerpPlan(L, E); }, 1);
            lijst.push_back(u);
          }
    std::sort(lijst.begin(), lijst.end(),
              [](const Uitslag& a, const Uitslag& b) { return a.ms > b.ms; });
    std::printf("method %d:\n", m);
    for (std::size_t i = 0; i < std::min<std::size_t>(6, lijst.size()); ++i) {
      Uitslag& u = lijst[i];
      u.ms = Beste([&] { u.O = OntwerpPlan(T_Partij{m, u.N}, u.E); }, 3);
      traagste = std::max(traagste, u.ms);
      std::printf("  %9.3f ms  N %d AQL %Lg LTPD %.10Lg alfa %Lg beta %Lg  ", u.ms, u.N, u.E.AQL,
                  u.E.LTPD, u.E.alfa, u.E.beta);
      if (u.O.geen)
        std::printf("no plan\n");
      else
        std::printf("n %d, c %d\n", u.O.Plan.n, u.O.Plan.c);
    }
  }
  if (grens > 0 && traagste > grens) {
    std::printf("slowest %.1f ms, above the bound of %.1f ms\n", traagste, grens);
    return 1;
  }
  return 0;
}
