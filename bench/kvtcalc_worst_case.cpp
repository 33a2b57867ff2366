// Searches kvt-calc --batch for its slowest row: rows over a grid of forms
// (every method and relation, samples up to 99999, probabilities from the
// smallest the p field holds to 1, counts at the ends, around the mean and in
// the tails), each timed within a batch of the same row repeated, as the
// best of three batches, per row; the slowest 40 again as the best of 25. A row's time covers
// everything the batch does for it: reading the CSV record, filling a fresh form, computing, the P
// and P_precies texts and writing the record.
//
//   kvtcalc_worst_case [top]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/kvt-calc/Batch.h"

namespace {

constexpr int kRepeat = 16;

struct Meting {
  double us;
  std::string rij;
};

double RijTijd(const std::string& Rij, int Rondes = 3) {
  std::string input = "n,N,k,p,relatie,methode,onafhankelijk,zoek\n";
  for (int i = 0; i < kRepeat; ++i) input += Rij;
  double best = 1e30;
  for (int r = 0; r < Rondes; ++r) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const auto a = std::chrono::steady_clock::now();
    RunBatch(in, out, err);
    const auto b = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(b - a).count() / kRepeat);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t top = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10;
  const int ns[] = {1, 10, 100, 1000, 5000, 20000, 50000, 99998, 99999};
  // p as typed: at most 7 characters.
  const char* ps[] = {"1E-4931", "1E-400",  "1E-30",   ".000001", ".001", ".01",
                      ".1",      ".100520", ".3",      ".5",      ".7",   ".9",
                      ".99",     ".9999",   ".999999", "1"};
  const char* relaties[] = {"lt", "le", "eq", "ge", "gt"};
  const char* methoden[] = {"binomiaal-formule", "binomiaal-normaal", "poisson-formule",
                            "poisson-normaal", "hypergeometrisch"};
  std::vector<Meting> m;
  char rij[160];
  for (int n : ns)
    for (const char* p : ps) {
      const double pv = std::strtod(p, nullptr), mean = n * pv,
                   sd = std::sqrt(mean * (1 - pv) + mean);
      std::vector<int> ks = {0, 1, n / 2, n - 1, n};
      for (double z : {-40.0, -10.0, -4.0, -1.0, 0.0, 1.0, 4.0, 10.0, 40.0})
        ks.push_back(int(mean + z * (sd + 1)));
      std::sort(ks.begin(), ks.end());
      ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
      for (int k : ks) {
        if (k < 0 || k > n) continue;
        for (const char* rel : relaties)
          for (const char* meth : methoden) {
            const int N = std::min(99999, 2 * n);
            std::snprintf(rij, sizeof rij, "%d,%d,%d,%s,%s,%s,0,0\n", n, N, k, p, rel, meth);
            m.push_back({RijTijd(rij), rij});
          }
        // The method the program chooses itself.
        std::snprintf(rij, sizeof rij, "%d,,%d,%s,le,,1,1\n", n, k, p);
        m.push_back({RijTijd(rij), rij});
      }
    }
  // The slowest 40 timed again, best of 25 batches: a single slow round on
  // the shared machine does not decide.
  auto trager = [](const Meting& a, const Meting& b) { return a.us > b.us; };
  std::sort(m.begin(), m.end(), trager);
  for (std::size_t i = 0; i < std::min<std::size_t>(40, m.size()); ++i)
    m[i].us = RijTijd(m[i].rij, 25);
  std::sort(m.begin(), m.begin() + static_cast<long>(std::min<std::size_t>(40, m.size())), trager);
  std::printf("%zu rows, slowest (us a row, best of 25 batches of %d):\n", m.size(), kRepeat);
  for (std::size_t i = 0; i < std::min(top, m.size()); ++i)
    std::printf("  %8.2f  %s", m[i].us, m[i].rij.c_str());
  return 0;
}
