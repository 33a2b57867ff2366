// Every valid input of the form: counts up to 99999, any probability the form
// accepts (down to the smallest denormal), central and tail ranges. Exact
// functions within 1e-14 relative above 1e-300 (1e-300 absolute below),
// against Boost.Math; nothing ever NaN or infinite.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "math/KVTMath.h"
#include "tests/math/Referentie.h"

namespace {

constexpr Extended kRel = 1e-14L;

// Below this p the reference breaks down; there P(X = 0) = 1 - np rounds to
// 1 and every other term lies far below 1e-300.
constexpr Extended kOnderReferentie = 1e-4000L;

// Counts 0..n: ends, the mean, and points at multiples of the standard
// deviation on both sides, out to where the terms leave the range.
std::vector<Longint> Tellingen(Longint n, Extended mean, Extended sd) {
  std::vector<Longint> v = {0, 1, n - 1, n, n / 2};
  const Extended offs[] = {0, 1, 4, 15, 40, 150};
  for (Extended o : offs) {
    // The step is sd + 1 rather than sd, so the points still spread when sd is nearly 0: with p =
    // 1e-4940 the plus side gives 0, 1, 4, 15, 40 and 150.
    v.push_back(static_cast<Longint>(std::floor(mean + o * (sd + 1))));
    v.push_back(static_cast<Longint>(std::floor(mean - o * (sd + 1))));
  }
  std::vector<Longint> w;
  // Candidates can repeat or fall outside 0..n, as mean - 150 (sd + 1) does for a small mean. Only
  // the first copy of each valid count is kept.
  for (Longint k : v)
    if (k >= 0 && k <= n && std::find(w.begin(), w.end(), k) == w.end()) w.push_back(k);
  return w;
}

const Longint kGroottes[] = {1500, 16391, 20000, 54321, 99999};
// The last value is the largest Extended below 1, so 1 - p is tiny there but not yet 0.
const Extended kKansen[] = {0x1p-16445L, 1e-4940L, 1e-300L, 1e-7L,  1e-5L,     1e-3L,
                            0.3L,        0.5L,     0.7L,    0.999L, 1 - 1e-5L, 1 - 0x1p-64L};

TEST(GroteInvoer, BinomiaalTegenReferentie) {
  Extended slechtste = 0;
  for (Longint n : kGroottes)
    for (Extended p : kKansen) {
      const ref::Binom d(n, p);
      const bool metRef = p > kOnderReferentie;
      for (Longint k : Tellingen(n, n * p, std::sqrt(n * p * (1 - p)))) {
        // Without the reference all the mass sits at 0, and k == 0 converts to 1 or 0. For n =
        // 99999 and p = 1e-4940 the true term at 1 is about 1e-4935, far inside the absolute
        // margin.
        const Extended term = metRef ? boost::math::pdf(d, static_cast<Extended>(k)) : k == 0;
        const Extended b = Binomiaal(n, k, p);
        EXPECT_TRUE(ref::Klopt(b, term, kRel))
            << n << " " << k << " " << p << ": " << b << " vs " << term;
        // Below 1e-300 the agreement is absolute, so a relative error there would distort the
        // maximum. The maximum is only printed; it fails no test.
        if (term > 1e-300L) slechtste = std::max(slechtste, ref::RelFout(b, term));
        for (const ref::Bereik& r : ref::Bereiken(n, k)) {
          // BereikKans gets its address and Klopt receives what it holds afterwards; it stays 0
          // when the reference is not used.
          Extended onz = 0;
          const Extended som =
              metRef ? ref::BereikKans(d, 0, n, r.k1, r.k2, &onz) : (r.k1 <= 0 && 0 <= r.k2);
          const Extended c = BinomiaalCumulatief(n, r.k1, r.k2, p);
          EXPECT_TRUE(ref::Klopt(c, som, kRel, onz))
              << n << " " << r.k1 << ".." << r.k2 << " " << p << ": " << c << " vs " << som;
          if (som > 1e-300L) slechtste = std::max(slechtste, ref::RelFout(c, som));
        }
      }
    }
  std::printf("binomiaal: grootste relatieve fout %.3Lg\n", slechtste);
}

TEST(GroteInvoer, PoissonTegenReferentie) {
  Extended slechtste = 0;
  for (Longint n : kGroottes)
    for (Extended p : kKansen) {
      const Extended lambda = n * p;
      const ref::Pois d(lambda);
      // The threshold is applied to lambda, the only parameter Boost sees here. The two smallest p
      // give at most about 1e-4935, where e^-lambda rounds to 1.
      const bool metRef = lambda > kOnderReferentie;
      for (Longint k : Tellingen(n, lambda, std::sqrt(lambda))) {
        const Extended term = metRef ? boost::math::pdf(d, static_cast<Extended>(k)) : k == 0;
        const Extended t = Poisson(lambda, k);
        EXPECT_TRUE(ref::Klopt(t, term, kRel)) << lambda << " " << k << ": " << t << " vs " << term;
        if (term > 1e-300L) slechtste = std::max(slechtste, ref::RelFout(t, term));
        for (const ref::Bereik& r : ref::Bereiken(n, k)) {
          Extended onz = 0;
          // The Poisson support does not end at n, hence MaxLongint where the binomial test passes
          // n. The range itself can still stop at n: with lambda = n = 99999 the counts 0..n hold
          // only about 0.5008 of the mass.
          const Extended som = metRef ? ref::BereikKans(d, 0, MaxLongint, r.k1, r.k2, &onz)
                                      : (r.k1 <= 0 && 0 <= r.k2);
          const Extended c = PoissonCumulatief(lambda, r.k1, r.k2);
          EXPECT_TRUE(ref::Klopt(c, som, kRel, onz))
              << lambda << " " << r.k1 << ".." << r.k2 << ": " << c << " vs " << som;
          if (som > 1e-300L) slechtste = std::max(slechtste, ref::RelFout(c, som));
        }
      }
    }
  std::printf("poisson: grootste relatieve fout %.3Lg\n", slechtste);
}

TEST(GroteInvoer, HyperGeoTegenReferentie) {
  // Boost's hypergeometric functions take milliseconds near N = 99999:
  // a dense grid at moderate N, a few points at the top.
  struct Geval {
    Longint N, n, M;
    // Used as a flag: nonzero selects the few points and the two ranges, 0 the full grid.
    int stappen;
  };
  const Geval gevallen[] = {
      {5000, 2500, 2500, 0},    {5000, 4990, 300, 0}, {5000, 700, 4999, 0},
      {20000, 10000, 7000, 0},  {20000, 2000, 20, 0}, {20000, 19000, 19500, 0},
      {99999, 50000, 50000, 1}, {99999, 50000, 3, 1}, {99999, 99990, 50000, 1},
      {99999, 1000, 99000, 1},
  };
  Extended slechtste = 0;
  for (const Geval& g : gevallen) {
    // The reference takes M, n, N, the reverse of the library's N, n, M.
    const ref::Hyper d(g.M, g.n, g.N);
    const Longint lo = std::max(0, g.n - (g.N - g.M)), hi = std::min(g.n, g.M);
    // The cast comes first because n * M overflows a 32-bit Longint: 50000 * 50000 is 2.5e9.
    const Extended mean = static_cast<Extended>(g.n) * g.M / g.N;
    // The root of the mean is at least the true standard deviation, which is enough for choosing
    // points. For (5000, 4990, 300) it is 17.3 against 0.75.
    std::vector<Longint> ks = Tellingen(g.n, mean, std::sqrt(mean));
    // These points skip the filter of Tellingen and may pass n: (99999, 1000, 99000) gives k =
    // 1179, where the term must be 0 and the range k + 1..n is empty.
    if (g.stappen)
      ks = {lo, static_cast<Longint>(mean), static_cast<Longint>(mean + 6 * std::sqrt(mean) + 1)};
    for (Longint k : ks) {
      // Boost raises a domain error for a count outside the support, so the expected 0 is filled
      // in here.
      const Extended term = (k < lo || k > hi) ? 0 : boost::math::pdf(d, static_cast<Extended>(k));
      const Extended h = HyperGeo(g.N, g.n, g.M, k);
      EXPECT_TRUE(ref::Klopt(h, term, kRel)) << g.N << " " << g.n << " " << g.M << " " << k;
      if (term > 1e-300L) slechtste = std::max(slechtste, ref::RelFout(h, term));
      std::vector<ref::Bereik> rs = ref::Bereiken(g.n, k);
      if (g.stappen) rs = {{0, k}, {k + 1, g.n}};
      for (const ref::Bereik& r : rs) {
        Extended onz = 0;
        const Extended som = ref::BereikKans(d, lo, hi, r.k1, r.k2, &onz);
        const Extended c = HyperGeoCumulatief(g.N, g.n, g.M, r.k1, r.k2);
        EXPECT_TRUE(ref::Klopt(c, som, kRel, onz)) << g.N << " " << g.n << " " << g.M << " " << r.k1
                                                   << ".." << r.k2 << ": " << c << " vs " << som;
        if (som > 1e-300L) slechtste = std::max(slechtste, ref::RelFout(c, som));
      }
    }
  }
  std::printf("hypergeometrisch: grootste relatieve fout %.3Lg\n", slechtste);
}

// Inputs where the straight formulas leave the Extended range; values from a
// 40-digit computation.
TEST(GroteInvoer, BuitenHetBereikVanDeRechteFormule) {
  struct Geval {
    const char* wat;
    Extended waarde, verwacht;
  };
  // The two sums for (99999, 50000, 50000) share the count 25000, so together they exceed 1 by
  // that one term, about 0.005046.
  const Geval gevallen[] = {
      {"HyperGeoCumulatief(99999,50000,50000,0,25000)",
       HyperGeoCumulatief(99999, 50000, 50000, 0, 25000), 0.5012615567992986046993835900915L},
      {"BinomiaalCumulatief(20000,0,10000,0.5)", BinomiaalCumulatief(20000, 0, 10000, 0.5L),
       0.5028209126561102100300247311035L},
      {"PoissonCumulatief(99999,0,99999)", PoissonCumulatief(99999, 0, 99999),
       0.5008410473045764131317392452413L},
      {"HyperGeoCumulatief(16000,8000,8000,0,8000)", HyperGeoCumulatief(16000, 8000, 8000, 0, 8000),
       1},
      {"HyperGeoCumulatief(99999,50000,50000,25000,50000)",
       HyperGeoCumulatief(99999, 50000, 50000, 25000, 50000), 0.5037846703978958140981507702746L},
      {"PoissonCumulatief(5000,0,1000)", PoissonCumulatief(5000, 0, 1000),
       9.768626054630947910103914211113e-1041L},
  };
  for (const Geval& g : gevallen)
    EXPECT_TRUE(ref::Klopt(g.waarde, g.verwacht, kRel)) << g.wat << " = " << g.waarde;
}

// A random sample of valid forms (fixed seed): every call the methods can
// make gives a finite probability, never above 1.
TEST(GroteInvoer, WillekeurigeInvoerBlijftEindig) {
  // All draws share this generator, so adding, removing or reordering one changes every later
  // sample.
  std::mt19937_64 gen(20261222);
  auto geheel = [&](Longint hi) { return std::uniform_int_distribution<Longint>(0, hi)(gen); };
  auto kans = [&]() -> Extended {
    const Extended u = std::uniform_real_distribution<double>(0, 1)(gen);
    // Draws 4 and 5 both reach the default, so thousandths come up twice as often as each other
    // kind. The exponents stop in time: 10^-4950 is still above the smallest denormal, and 1 -
    // 10^-19.2 still rounds to a value below 1.
    switch (geheel(5)) {
      case 0: return u;
      case 1: return std::pow(10.0L, -4950 * u);  // down to denormals
      case 2: return 1 - std::pow(10.0L, -19.2L * u);
      case 3: return geheel(1);
      default: return geheel(1000) / 1000.0L;
    }
  };
  auto eindig = [](Extended x) { return std::isfinite(x) && x >= 0 && x <= 1; };
  for (int i = 0; i < 1500; ++i) {
    const Longint N = geheel(99999);
    // Half the time n is drawn within N, so that the hypergeometric calls below get enough
    // samples.
    const Longint n = geheel(1) ? geheel(N) : geheel(99999);
    const Longint k = geheel(n);
    const Extended p = kans();
    // Since p lies in 0..1, M lands in 0..N, as the domain check on M demands.
    const Longint M = std::lrint(N * p);
    const Extended mu = n * p;
    // Both can be 0, for p = 0 or n = 0; a sigma of 0 is inside the domain of Normaal.
    const Extended sb = std::sqrt(mu * (1 - p)), sp = std::sqrt(mu);
    // With x = k + 0.5 and x - 1 = k - 0.5 the normal calls take the continuity-corrected bounds
    // on either side of k.
    const Extended x = k + 0.5L;
    // k = 0 gives the range 0..-1 and k = n gives n + 1..n; such empty ranges must be accepted
    // too.
    const Extended waarden[] = {
        Binomiaal(n, k, p),
        BinomiaalCumulatief(n, 0, k - 1, p),
        BinomiaalCumulatief(n, 0, k, p),
        BinomiaalCumulatief(n, k, n, p),
        BinomiaalCumulatief(n, k + 1, n, p),
        Poisson(mu, k),
        PoissonCumulatief(mu, 0, k - 1),
        PoissonCumulatief(mu, 0, k),
        PoissonCumulatief(mu, k, n),
        PoissonCumulatief(mu, k + 1, n),
        Normaal(x, sb, mu),
        Normaal(x - 1, sb, mu),
        Normaal(x, sp, mu),
        Normaal(x - 1, sp, mu),
    };
    for (Extended w : waarden)
      EXPECT_TRUE(eindig(w)) << "n=" << n << " k=" << k << " p=" << p << ": " << w;
    // A sample larger than the population stops the program, so these calls need the guard.
    if (n <= N) {
      const Extended hw[] = {HyperGeo(N, n, M, k), HyperGeoCumulatief(N, n, M, 0, k - 1),
                             HyperGeoCumulatief(N, n, M, 0, k), HyperGeoCumulatief(N, n, M, k, n),
                             HyperGeoCumulatief(N, n, M, k + 1, n)};
      for (Extended w : hw)
        EXPECT_TRUE(eindig(w)) << "N=" << N << " n=" << n << " M=" << M << " k=" << k << ": " << w;
    }
  }
}

}  // namespace
