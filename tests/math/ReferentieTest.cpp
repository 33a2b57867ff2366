// The exact distributions against Boost.Math on a grid of counts and
// probabilities, for single terms and for the four ranges the callers pass.
#include <gtest/gtest.h>

#include "math/KVTMath.h"
#include "tests/math/Referentie.h"

namespace {

constexpr Extended kRel = 1e-15L;

std::vector<Longint> Tellingen(Longint n) {
  std::vector<Longint> ks;
  for (Longint k = 0; k <= n; k += 1 + n / 23) ks.push_back(k);
  ks.push_back(n);
  return ks;
}

TEST(Referentie, Binomiaal) {
  const Longint ns[] = {1, 7, 30, 100, 333, 1000};
  const Extended ps[] = {1e-3L, 0.1L, 0.5L, 0.77L, 0.999L};
  for (Longint n : ns)
    for (Extended p : ps) {
      const ref::Binom d(n, p);
      for (Longint k : Tellingen(n)) {
        const Extended pdf = boost::math::pdf(d, static_cast<Extended>(k));
        EXPECT_TRUE(ref::Klopt(Binomiaal(n, k, p), pdf, kRel)) << n << " " << k << " " << p;
        for (const ref::Bereik& b : ref::Bereiken(n, k)) {
          const Longint k1 = b.k1, k2 = b.k2;
          Extended onz;
          const Extended r = ref::BereikKans(d, 0, n, k1, k2, &onz);
          EXPECT_TRUE(ref::Klopt(BinomiaalCumulatief(n, k1, k2, p), r, kRel, onz))
              << n << " " << k1 << ".." << k2 << " " << p << ": "
              << BinomiaalCumulatief(n, k1, k2, p) << " vs " << r;
        }
      }
    }
}

TEST(Referentie, Poisson) {
  const Longint ns[] = {1, 7, 30, 100, 333, 1000};
  const Extended ps[] = {1e-3L, 0.1L, 0.5L, 0.77L, 1};
  for (Longint n : ns)
    for (Extended p : ps) {
      const Extended lambda = n * p;
      const ref::Pois d(lambda);
      for (Longint k : Tellingen(n)) {
        const Extended pdf = boost::math::pdf(d, static_cast<Extended>(k));
        EXPECT_TRUE(ref::Klopt(Poisson(lambda, k), pdf, kRel)) << lambda << " " << k;
        for (const ref::Bereik& b : ref::Bereiken(n, k)) {
          const Longint k1 = b.k1, k2 = b.k2;
          Extended onz;
          const Extended r = ref::BereikKans(d, 0, MaxLongint, k1, k2, &onz);
          EXPECT_TRUE(ref::Klopt(PoissonCumulatief(lambda, k1, k2), r, kRel, onz))
              << lambda << " " << k1 << ".." << k2 << ": " << PoissonCumulatief(lambda, k1, k2)
              << " vs " << r;
        }
      }
    }
}

TEST(Referentie, HyperGeo) {
  struct Pop {
    Longint N, n;
  };
  const Pop pops[] = {{10, 4}, {50, 45}, {200, 30}, {1000, 100}, {1000, 500}, {1000, 1000}};
  const Extended ps[] = {0, 0.01L, 0.3L, 0.5L, 0.9L, 1};
  for (const Pop& pop : pops)
    for (Extended p : ps) {
      const Longint N = pop.N, n = pop.n, M = std::lround(N * p);
      const ref::Hyper d(M, n, N);
      const Longint lo = std::max(0, n - (N - M)), hi = std::min(n, M);
      for (Longint k : Tellingen(n)) {
        const Extended pdf = (k < lo || k > hi) ? 0 : boost::math::pdf(d, static_cast<Extended>(k));
        EXPECT_TRUE(ref::Klopt(HyperGeo(N, n, M, k), pdf, kRel))
            << N << " " << n << " " << M << " " << k;
        for (const ref::Bereik& b : ref::Bereiken(n, k)) {
          const Longint k1 = b.k1, k2 = b.k2;
          Extended onz;
          const Extended r = ref::BereikKans(d, lo, hi, k1, k2, &onz);
          EXPECT_TRUE(ref::Klopt(HyperGeoCumulatief(N, n, M, k1, k2), r, kRel, onz))
              << N << " " << n << " " << M << " " << k1 << ".." << k2 << ": "
              << HyperGeoCumulatief(N, n, M, k1, k2) << " vs " << r;
        }
      }
    }
}

}  // namespace
