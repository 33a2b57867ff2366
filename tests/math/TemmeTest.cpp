// Temme's expansion of the incomplete gamma function against Boost.Math's
// gamma_p and gamma_q in 50 digits, at the very Extended arguments, over the
// whole reach of TemmeGeldig: its edges, its centre and points between.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>

#include "math/Temme.h"

namespace {

using Getal = boost::multiprecision::cpp_bin_float_50;

// The smaller tail in 50 digits.
Getal Referentie(Extended a, Extended x) {
  return x < a ? boost::math::gamma_p(Getal(a), Getal(x))
               : boost::math::gamma_q(Getal(a), Getal(x));
}

// The relative error in units of the last place of a value in 0.5..1.
Extended Eenheden(Extended ours, const Getal& ref) {
  return static_cast<Extended>(abs(Getal(ours) - ref) / ref) / LDBL_EPSILON;
}

// The largest x below a and the smallest above it within reach, for x on
// both sides of a, at the given fraction of the way to the edge.
Extended Punt(Extended a, Extended deel) {
  const Extended breedte = a > 200 ? std::sqrt(20 * a) : 0.4L * a;
  return a + deel * breedte;
}

// The tail is erfc(sqrt(y)) / 2 -+ R with y = a (s - log(1 + s)) up to about
// 22 (a = 200, x = 0.6 a): an error of y in its last place grows about y-fold
// in the tail. The worst found: 35 units at a = 199.9, x = 119.94 (Boost's
// own expansion reached 399 on the same grid).
constexpr Extended kEenheden = 48;

TEST(TemmeKleinsteStaart, OverHetHeleBereikTegenVijftigCijfers) {
  const Extended as[] = {20.5L,  21,  30,  50.25L, 100,  150,      199.9L, 200,
                         200.5L, 201, 500, 1001,   5000, 33333.3L, 99999,  100000};
  Extended slechtste = 0;
  for (Extended a : as)
    for (Extended deel = -0.99999L; deel <= 1; deel += 0.01L) {
      const Extended x = Punt(a, deel);
      if (!TemmeGeldig(a, x)) continue;
      const Extended ours = TemmeKleinsteStaart(a, x);
      const Extended e = Eenheden(ours, Referentie(a, x));
      slechtste = std::max(slechtste, e);
      EXPECT_LE(e, kEenheden) << "a=" << a << " x=" << x << ": " << ours;
    }
  std::printf("grootste fout %.3Lg eenheden\n", slechtste);
}

// Random points, the Poisson arguments as the sums pass them: a = k + 1 and
// x = n p.
TEST(TemmeKleinsteStaart, WillekeurigePoissonArgumenten) {
  std::mt19937_64 gen(17);
  std::uniform_int_distribution<Longint> nDist(30, 99999);
  std::uniform_real_distribution<double> pDist(0, 1), zDist(-1, 1);
  Extended slechtste = 0;
  int getest = 0;
  while (getest < 1000) {
    const Longint n = nDist(gen);
    const Extended lambda = n * static_cast<Extended>(pDist(gen));
    const Extended breedte = lambda > 200 ? std::sqrt(20 * lambda) : 0.4L * lambda;
    const Extended a = std::floor(lambda + zDist(gen) * breedte) + 1;
    if (!TemmeGeldig(a, lambda)) continue;
    ++getest;
    const Extended ours = TemmeKleinsteStaart(a, lambda);
    const Extended e = Eenheden(ours, Referentie(a, lambda));
    slechtste = std::max(slechtste, e);
    EXPECT_LE(e, kEenheden) << "a=" << a << " x=" << lambda << ": " << ours;
  }
  std::printf("grootste fout %.3Lg eenheden\n", slechtste);
}

}  // namespace
