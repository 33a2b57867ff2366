// Results below LDBL_MIN, count by count across the subnormal range to 0,
// against the 50-digit sums: about 3e-15 relative plus half a unit of
// 2^-16445, the rounding of the format itself (a value under half a unit
// comes out as 0).
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

#include "math/KVTMath.h"
#include "tests/math/HoogPrecies.h"

namespace {

TEST(Subnormaal, RelativeErrorPlusTheRoundingOfTheFormat) {
  const Extended l1 = 99998 * 0.5L, l2 = 99999 * 1.0L;
  const hoog::Poisson p1(l1), p2(l2);
  const hoog::HyperGeo h(99999, 60000, 59999);
  const struct {
    std::string wat;
    const hoog::Verdeling& ref;
    std::function<Extended(Longint)> ours;  // the tail from k
    bool onder;
    Longint van, tot, n;
  } reeksen[] = {
      {"Poisson(49999) P(X >= k)", p1, [l1](Longint k) { return PoissonCumulatief(l1, k, 99998); },
       false, 87200, 87400, 99998},
      {"Poisson(99999) P(X <= k)", p2, [l2](Longint k) { return PoissonCumulatief(l2, 0, k); },
       true, 56150, 56450, 99999},
      {"HyperGeo(99999, 60000, 59999) P(X >= k)", h,
       [](Longint k) { return HyperGeoCumulatief(99999, 60000, 59999, k, 60000); }, false, 47200,
       47450, 60000},
  };
  const hoog::Getal eenheid(0x1p-16445L), min(LDBL_MIN);
  int getest = 0;
  for (const auto& r : reeksen)
    for (Longint k = r.van; k <= r.tot; ++k) {
      const hoog::Getal ref = r.onder ? hoog::Kans(r.ref, 0, k) : hoog::Kans(r.ref, k, r.n);
      if (!(ref < min)) continue;
      ++getest;
      const Extended ours = r.ours(k);
      EXPECT_LE(abs(hoog::Getal(ours) - ref), hoog::Getal("5e-15") * ref + eenheid / 2)
          << r.wat << " k=" << k << ": " << ours << " vs " << ref;
    }
  EXPECT_GT(getest, 300);
}

}  // namespace
