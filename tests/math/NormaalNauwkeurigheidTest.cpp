// The normal approximation's error against the distribution function in
// 50 digits: absolute, below the 7.5e-8 of Abramowitz and Stegun 26.2.17,
// over the whole line (beyond |z| = 12 both are 0 or 1 to far below it).
#include <gtest/gtest.h>

#include <boost/math/special_functions/erf.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdio>

#include "math/KVTMath.h"

namespace {

using Getal = boost::multiprecision::cpp_bin_float_50;

TEST(NormaalNauwkeurigheid, AbsoluteErrorBelowTheBoundOfTheApproximation) {
  Extended slechtste = 0, waar = 0;
  for (int i = -3000; i <= 3000; ++i) {
    const Extended z = i / 250.0L;
    const Getal phi = boost::math::erfc(-Getal(z) / sqrt(Getal(2))) / 2;
    const Extended fout = static_cast<Extended>(abs(Getal(Normaal(z, 1, 0)) - phi));
    if (fout > slechtste) {
      slechtste = fout;
      waar = z;
    }
    ASSERT_LE(fout, 7.5e-8L) << "z = " << z;
  }
  std::printf("grootste fout %.3Lg bij z = %.3Lf\n", slechtste, waar);
}

}  // namespace
