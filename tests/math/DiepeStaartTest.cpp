// The whole output range against a 50-digit reference: tails down to the
// smallest normal Extended number and through the subnormal range, with the
// arguments formed as the methods form them (lambda = n p in Extended).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "math/KVTMath.h"
#include "tests/math/HoogPrecies.h"

namespace {

// The library's P(a <= X <= b) of one distribution.
using Bereken = std::function<Extended(Longint, Longint)>;

Bereken PoissonVan(Extended lambda) {
  return [lambda](Longint a, Longint b) { return PoissonCumulatief(lambda, a, b); };
}
Bereken BinomiaalVan(Longint n, Extended p) {
  return [n, p](Longint a, Longint b) { return BinomiaalCumulatief(n, a, b, p); };
}
Bereken HyperGeoVan(Longint N, Longint n, Longint M) {
  return [N, n, M](Longint a, Longint b) { return HyperGeoCumulatief(N, n, M, a, b); };
}

struct Reeks {
  std::string wat;
  std::shared_ptr<hoog::Verdeling> ref;
  Bereken ours;  // P(k1 <= X <= k2)
  bool onder;    // the range 0..k, else k..n
  Longint n, van, tot, stap;
};

std::vector<Reeks> Reeksen() {
  const Extended half = 0.5L, een = 1;
  const Extended l1 = 99998 * half, l2 = 99999 * een, l3 = 5000 * 0.01L;
  return {
      // An upper tail that runs from 10^-2400 through the subnormal range to 0,
      // and a lower one (the first two inputs once summed subnormal units).
      {"Poisson(49999) P(X > k)", std::make_shared<hoog::Poisson>(l1), PoissonVan(l1), false, 99998,
       79000, 99998, 89},
      {"Poisson(99999) P(X <= k)", std::make_shared<hoog::Poisson>(l2), PoissonVan(l2), true, 99999,
       52000, 66000, 71},
      {"Poisson(50) P(X > k)", std::make_shared<hoog::Poisson>(l3), PoissonVan(l3), false, 5000,
       1500, 5000, 13},
      {"Binomiaal(99999, 0.5) P(X >= k)", std::make_shared<hoog::Binomiaal>(99999, half),
       BinomiaalVan(99999, half), false, 99999, 90000, 99999, 47},
      {"Binomiaal(99999, 0.3) P(X <= k)", std::make_shared<hoog::Binomiaal>(99999, 0.3L),
       BinomiaalVan(99999, 0.3L), true, 99999, 0, 9000, 41},
      {"Binomiaal(99999, 1e-300) P(X >= k)", std::make_shared<hoog::Binomiaal>(99999, 1e-300L),
       BinomiaalVan(99999, 1e-300L), false, 99999, 1, 20, 1},
      {"Binomiaal(99999, 2^-16445) P(X >= k)",
       std::make_shared<hoog::Binomiaal>(99999, 0x1p-16445L), BinomiaalVan(99999, 0x1p-16445L),
       false, 99999, 1, 3, 1},
      {"Binomiaal(3000, 1e-4940) P(X >= k)", std::make_shared<hoog::Binomiaal>(3000, 1e-4940L),
       BinomiaalVan(3000, 1e-4940L), false, 3000, 1, 3, 1},
      {"HyperGeo(99999, 50000, 50000) P(X <= k)",
       std::make_shared<hoog::HyperGeo>(99999, 50000, 50000), HyperGeoVan(99999, 50000, 50000),
       true, 50000, 1000, 11000, 97},
      {"HyperGeo(40000, 30000, 1000) P(X <= k)",
       std::make_shared<hoog::HyperGeo>(40000, 30000, 1000), HyperGeoVan(40000, 30000, 1000), true,
       30000, 0, 600, 7},
  };
}

TEST(DiepeStaart, TotInHetSubnormaleBereik) {
  int normaal = 0, subnormaal = 0;
  for (const Reeks& r : Reeksen()) {
    for (Longint k = r.van; k <= r.tot; k += r.stap) {
      const Longint k1 = r.onder ? 0 : k, k2 = r.onder ? k : r.n;
      const hoog::Getal ref = hoog::Kans(*r.ref, k1, k2);
      const Extended ours = r.ours(k1, k2);
      EXPECT_TRUE(hoog::Klopt(ours, ref)) << r.wat << " k=" << k << ": " << ours << " vs " << ref;
      if (ref >= hoog::Getal(LDBL_MIN))
        ++normaal;
      else if (ref > 0)
        ++subnormaal;
    }
  }
  // The sweeps do reach both parts of the range.
  EXPECT_GT(normaal, 100);
  EXPECT_GT(subnormaal, 20);
}

// Around the centre, where the sums are long and the Poisson tails come from
// Temme's expansion: every relation, and ranges reaching far out, at counts from 8 standard
// deviations below the mean to 8 above, against the 50-digit table.
TEST(DiepeStaart, RondHetMidden) {
  struct Geval {
    std::string wat;
    std::shared_ptr<hoog::Verdeling> ref;
    Bereken ours;
    Longint n;
    Extended mean, sd;
  };
  auto poisson = [](Longint n, Extended p) {
    const Extended lambda = n * p;
    return Geval{"Poisson n=" + std::to_string(n),
                 std::make_shared<hoog::Poisson>(lambda),
                 PoissonVan(lambda),
                 n,
                 lambda,
                 std::sqrt(lambda)};
  };
  auto binom = [](Longint n, Extended p) {
    return Geval{"Binomiaal n=" + std::to_string(n),
                 std::make_shared<hoog::Binomiaal>(n, p),
                 BinomiaalVan(n, p),
                 n,
                 n * p,
                 std::sqrt(n * p * (1 - p))};
  };
  auto hyper = [](Longint N, Longint n, Longint M) {
    const Extended f = static_cast<Extended>(M) / N;
    return Geval{"HyperGeo N=" + std::to_string(N),
                 std::make_shared<hoog::HyperGeo>(N, n, M),
                 HyperGeoVan(N, n, M),
                 n,
                 n * f,
                 std::sqrt(n * f * (1 - f) * (N - n) / (N - 1))};
  };
  const Geval gevallen[] = {
      poisson(301, 0.5L),   poisson(501, 0.5L),         poisson(3000, 1),
      poisson(99999, 0.7L), poisson(99999, 1),          binom(60000, 0.5L),
      binom(99999, 0.3L),   binom(2000, 0.01L),         binom(99999, 0.01L),
      binom(30000, 0.97L),  hyper(99999, 60000, 59999), hyper(20000, 1000, 1000),
  };
  for (const Geval& g : gevallen) {
    const hoog::Tabel tabel(*g.ref, static_cast<Longint>(g.mean - 20 * g.sd - 20),
                            static_cast<Longint>(g.mean + 20 * g.sd + 20));
    for (Extended z = -8; z <= 8; z += 0.37L) {
      const Longint k = static_cast<Longint>(std::floor(g.mean + z * g.sd));
      if (k < 0 || k > g.n) continue;
      // The tails, and ranges from an end to far beyond the other
      // side of the table (the difference of two tails, one negligible).
      const Longint b[6][2] = {{0, k - 1},   {0, k},         {k, g.n},
                               {k + 1, g.n}, {k / 2 + 1, k}, {k, k + (g.n - k) / 2 + 1}};
      for (const auto& r : b) {
        const Extended ours = g.ours(r[0], r[1]);
        const hoog::Getal ref = tabel.Kans(r[0], r[1]);
        EXPECT_TRUE(hoog::Klopt(ours, ref))
            << g.wat << " " << r[0] << ".." << r[1] << ": " << ours << " vs " << ref;
      }
    }
  }
}

// Count by count across the three boundaries of the Poisson upper tail with
// lambda = 49999: its first term crossing 2^-16000 (k near 86811, where the
// sum starts to be scaled), LDBL_MIN (87288) and 2^-16445 (87366).
TEST(DiepeStaart, OverDeGrenzen) {
  const Extended lambda = 99998 * 0.5L;
  const hoog::Poisson ref(lambda);
  for (const Longint midden : {86811, 87288, 87366})
    for (Longint k = midden - 6; k <= midden + 6; ++k) {
      const Extended ours = PoissonCumulatief(lambda, k, 99998);
      const hoog::Getal r = hoog::Kans(ref, k, 99998);
      EXPECT_TRUE(hoog::Klopt(ours, r)) << k << ": " << ours << " vs " << r;
    }
}

// The two sums that once stuck at one unit of 2^-16445 and added it up to n.
TEST(DiepeStaart, SomInHetSubnormaleBereikStopt) {
  const Extended l1 = 99998 * 0.5L, l2 = 99999 * 1.0L;
  const hoog::Getal r1 = hoog::Kans(hoog::Poisson(l1), 87365, 99998);
  const hoog::Getal r2 = hoog::Kans(hoog::Poisson(l2), 0, 56240);
  EXPECT_TRUE(hoog::Klopt(PoissonCumulatief(l1, 87365, 99998), r1, 1))
      << PoissonCumulatief(l1, 87365, 99998);
  EXPECT_TRUE(hoog::Klopt(PoissonCumulatief(l2, 0, 56240), r2, 1))
      << PoissonCumulatief(l2, 0, 56240);
}

// The ranges 1..n and 0..n - 1 beyond the straight formula's n, by their
// closed forms 1 - (1 - p)^n and 1 - p^n: over the whole range of p,
// against the 50-digit sum, and on both sides of the n where they start.
TEST(DiepeStaart, BereikTotEenEindeVanDeDrager) {
  const Longint ns[] = {500, 501, 1000, 60000, 99999};
  const Extended ps[] = {0x1p-16445L, 1e-4940L, 1e-300L, 1e-9L,     1e-6L,       0.001L,
                         0.3L,        0.5L,     0.999L,  1 - 1e-9L, 1 - 0x1p-64L};
  for (Longint n : ns)
    for (Extended p : ps) {
      const hoog::Binomiaal ref(n, p);
      const Longint b[2][2] = {{1, n}, {0, n - 1}};
      for (const auto& r : b) {
        const Extended ours = BinomiaalCumulatief(n, r[0], r[1], p);
        const hoog::Getal verwacht = hoog::Kans(ref, r[0], r[1]);
        EXPECT_TRUE(hoog::Klopt(ours, verwacht))
            << n << " " << r[0] << ".." << r[1] << " p=" << p << ": " << ours << " vs " << verwacht;
      }
    }
}

}  // namespace
