// Times whole searches of "Grens zoeken" (best of three) over a grid at
// the largest sizes: n = 99999 with k unknown, n unknown up to 99999 (N =
// 99999 for the hypergeometric method), every method and monotone
// relation, both conditions, p from deep tails to the middle, alpha from
// 0 to 1. Prints the slowest searches.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/GrensGevallen.h"

int main() {
  struct Tijd {
    double us;
    GrensGeval g;
  };
  std::vector<Tijd> tijden;
  const T_Meth methoden[] = {130, 131, 132, 133, 134};
  const T_Oper relaties[] = {id_LT, id_LE, id_GE, id_GT};
  const Extended ps[] = {1e-300L, 1e-6L, 3e-5L, 0.001L, 0.01L, 0.04L,    0.1L,
                         0.3L,    0.4L,  0.5L,  0.9L,   0.95L, 0.999999L};
  const Extended alfas[] = {0.0L, 1e-300L, 1e-10L, 0.01L, 0.05L, 0.5L, 0.95L, 0.99L, 1.0L};
  const Longint ks[] = {0, 1, 5, 50, 1000, 4000, 40000, 90000};
  for (T_Meth m : methoden)
    for (T_Oper o : relaties)
      for (Extended p : ps)
        for (Extended a : alfas)
          for (T_Voorwaarde v : {T_Voorwaarde::KleinerGelijk, T_Voorwaarde::GroterGelijk}) {
            std::vector<GrensGeval> gevallen = {{m, 99999, 0, 99999, p, T_Onbekend::k, o, v, a}};
            for (Longint k : ks) gevallen.push_back({m, 0, k, 99999, p, T_Onbekend::n, o, v, a});
            for (const GrensGeval& g : gevallen) {
              double best = 1e300;
              for (int r = 0; r < 3; ++r) {
                const auto t0 = std::chrono::steady_clock::now();
                const T_GrensAntwoord antwoord = ZoekGeval(g);
                const auto t1 = std::chrono::steady_clock::now();
                if (antwoord.Tekst.empty()) std::puts("?");
                best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
              }
              tijden.push_back({best, g});
            }
          }
  std::sort(tijden.begin(), tijden.end(), [](const Tijd& a, const Tijd& b) { return a.us > b.us; });
  std::printf("%zu searches; slowest:\n", tijden.size());
  for (std::size_t i = 0; i < 15 && i < tijden.size(); ++i) {
    const GrensGeval& g = tijden[i].g;
    std::printf("%9.1f us  meth %d oper %d %s n %d k %d p %Lg %s %Lg\n", tijden[i].us, g.Meth,
                g.Oper, g.Onbekend == T_Onbekend::k ? "k?" : "n?", g.n, g.k, g.p,
                g.Voorwaarde == T_Voorwaarde::KleinerGelijk ? "<=" : ">=", g.alfa);
  }
}
