// Searches for the slowest inputs of the test engine at n = 99999 and in a
// small lot: the sample-size search and the test with its power, over
// methods, p0 very near 0, in the middle and very near 1, p1 very close to
// p0 (so that the power is reached only near the end of the range, or
// hovers around the wanted power over a long stretch), alpha from 0.6 down
// to 1e-30, a wanted power near 0, in the middle and near 1, every
// alternative. Each input is timed once; the slowest of each kind are timed
// again as the best of three and printed. With --grens MS it fails (exit 1)
// when the slowest of them takes longer: CI runs it so, with a bound an
// order of magnitude above the figures in bench/RESULTS.md.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toets/Toets.h"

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

struct Uitslag {
  double ms;
  T_Meth Meth;
  Longint N;
  Extended p0, p1, alfa, V;
  int H1;
  Longint kleinste, blijft;
};

// One grid of inputs: every combination of its values, at n = NMax = N.
struct Rooster {
  std::vector<T_Meth> methoden;
  std::vector<Extended> p0s;
  std::vector<Extended> relatief;  // |p1 - p0| relative to sqrt(p0 (1 - p0))
  std::vector<Extended> alfas, vermogens;
  Longint N;
};

}  // namespace

int main(int argc, char** argv) {
  const double grens = argc == 3 && std::string(argv[1]) == "--grens" ? std::atof(argv[2]) : 0;
  std::vector<Uitslag> ontwerp, toets;
  const std::vector<T_Meth> alle = {id_BinomiaalFormule, id_BinomiaalNormaal, id_PoissonFormule,
                                    id_PoissonNormaal, id_Hypergeometrisch};
  const Rooster roosters[] = {
      // the broad grid
      {alle,
       {1e-6L, 1e-4L, 0.01L, 0.5L, 0.97L, 0.99L, 0.999L},
       {0.0005L, 0.01L, 0.05L},
       {0.6L, 0.05L, 1e-6L, 1e-12L},
       {0.3L, 0.8L, 0.9L},
       99999},
      // the edges: p0 nearer 0 and 1, p1 very close, alfa from 0.6 to 1e-30,
      // a power near 0 and near 1
      {alle, {1e-9L, 0.9999L, 0.99999L}, {0.0005L, 0.002L}, {0.6L, 1e-30L}, {0.05L, 0.999L}, 99999},
      {alle,
       {1e-6L, 0.5L, 0.97L, 0.999L},
       {0.0005L, 0.002L, 0.01L},
       {1e-30L, 0.3L},
       {0.05L, 0.5L, 0.999L},
       99999},
      // a small lot (the range ends at N)
      {alle,
       {0.01L, 0.3L, 0.9L, 0.99L},
       {0.01L, 0.05L, 0.2L},
       {0.6L, 0.05L, 1e-12L, 1e-30L},
       {0.05L, 0.8L, 0.999L},
       500},
  };
  for (const Rooster& R : roosters)
    for (T_Meth m : R.methoden)
      for (Extended p0 : R.p0s)
        for (Extended r : R.relatief)
          for (int h = 0; h < 3; ++h)
            for (Extended alfa : R.alfas)
              for (Extended V : R.vermogens) {
                const T_Alternatief H1 = T_Alternatief(h);
                const Extended d = r * std::sqrt(p0 * (1 - p0));
                const Extended p1 = H1 == T_Alternatief::Links ? p0 - d : p0 + d;
                if (p1 <= 0 || p1 >= 1) continue;
                const T_Model M{m, R.N, R.N, p0};
                T_Steekproefgrootte s;
                const double ms =
                    Beste([&] { s = ZoekSteekproefgrootte(M, H1, alfa, p1, V, R.N); }, 1);
                ontwerp.push_back({ms, m, R.N, p0, p1, alfa, V, h, s.kleinsteN, s.blijftVanaf});
                T_ToetsVraag v{H1, alfa, p1, {}};
                const double t = Beste([&] { (void)Toets(M, Longint(R.N * p0), v, R.N); }, 1);
                toets.push_back({t, m, R.N, p0, p1, alfa, V, h, 0, 0});
              }
  double traagste = 0;
  for (auto* lijst : {&ontwerp, &toets}) {
    std::sort(lijst->begin(), lijst->end(),
              [](const Uitslag& a, const Uitslag& b) { return a.ms > b.ms; });
    std::printf(lijst == &ontwerp ? "sample size:\n" : "test with power:\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(8, lijst->size()); ++i) {
      Uitslag& u = (*lijst)[i];
      const T_Model M{u.Meth, u.N, u.N, u.p0};
      const T_Alternatief H1 = T_Alternatief(u.H1);
      if (lijst == &ontwerp) {
        u.ms = Beste([&] { (void)ZoekSteekproefgrootte(M, H1, u.alfa, u.p1, u.V, u.N); }, 3);
      } else {
        const T_ToetsVraag v{H1, u.alfa, u.p1, {}};
        u.ms = Beste([&] { (void)Toets(M, Longint(u.N * u.p0), v, u.N); }, 3);
      }
      traagste = std::max(traagste, u.ms);
      std::printf(
          "  %9.3f ms  meth %d N %d H1 %d p0 %Lg p1 %.10Lg alfa %Lg V %Lg  n %d, blijft %d\n", u.ms,
          u.Meth, u.N, u.H1, u.p0, u.p1, u.alfa, u.V, u.kleinste, u.blijft);
    }
  }
  if (grens > 0 && traagste > grens) {
    std::printf("slowest %.1f ms, above the bound of %.1f ms\n", traagste, grens);
    return 1;
  }
  return 0;
}
