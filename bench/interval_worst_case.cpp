// Searches the slowest input of Intervallen at n = 99999: x over the whole
// range (dense at the ends and around the middle), lots from N = n to the
// largest N, levels from 0.5 to 1 - 1e-7 and each side; prints the five
// slowest with their time, for bench_interval to measure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "interval/Interval.h"

namespace {

struct Geval {
  double us;
  Longint x, N;
  long double niveau;
  int zijde;
};

double Tijd(const T_Berekening& B, const T_IntervalVraag& V) {
  double best = 1e30;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    const T_IntervalUitkomst u = Intervallen(B, V);
    const auto t1 = std::chrono::steady_clock::now();
    if (u.rijen.empty()) std::puts("");
    best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  return best;
}

}  // namespace

int main() {
  const Longint n = 99999;
  std::vector<Longint> xs;
  for (Longint x = 0; x <= 20; ++x) xs.push_back(x);
  for (Longint x = 50; x < n; x = x * 3 / 2) xs.push_back(x);
  for (Longint d = -20; d <= 20; d += 5) xs.push_back(n / 2 + d);
  for (Longint x = n - 20; x <= n; ++x) xs.push_back(x);
  std::vector<Geval> gevallen;
  for (const Longint N :
       {Longint(0), n, Longint(100000), Longint(199998), Longint(2000000), Longint(2147483647)})
    for (const long double niveau : {0.5L, 0.95L, 0.9999999L})
      for (int zijde = 0; zijde < 3; ++zijde)
        for (const Longint x : xs) {
          T_Berekening b;
          b.n = n;
          b.k = x;
          b.Npop = N;
          b.NGelezen = N > 0;
          b.Meth = N > 0 ? id_Hypergeometrisch : id_BinomiaalFormule;
          gevallen.push_back({Tijd(b, {niveau, static_cast<T_Zijde>(zijde)}), x, N, niveau, zijde});
        }
  std::sort(gevallen.begin(), gevallen.end(),
            [](const Geval& a, const Geval& b) { return a.us > b.us; });
  for (std::size_t i = 0; i < 5 && i < gevallen.size(); ++i)
    std::printf("%.1f us: x = %d, N = %d, niveau %.7Lf, zijde %d\n", gevallen[i].us, gevallen[i].x,
                gevallen[i].N, gevallen[i].niveau, gevallen[i].zijde);
}
