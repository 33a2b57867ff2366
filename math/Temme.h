// The regularized incomplete gamma function near its centre by Temme's
// uniform asymptotic expansion (N. M. Temme, "The asymptotic expansion of
// the incomplete gamma functions", SIAM J. Math. Anal. 10, 1979; the
// coefficients of A. R. DiDonato and A. H. Morris, ACM TOMS 12, 1986), as
// Boost.Math implements it for a 64-bit significand.
#pragma once

#include <cmath>

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"

// Where the expansion holds to the last bits (Boost.Math's own choice): for
// a > 200 within about 4.47 standard deviations ((x - a)^2 < 20 a), for
// 20 < a <= 200 within |x - a| < 0.4 a. The smaller tail is then above 1e-6.
// Inline: the sums test it up to three times a call.
inline bool TemmeGeldig(Extended a, Extended x) {
  const Extended sigma = ext::fabs((x - a) / a);
  if (a > 200) return 20 / a > sigma * sigma;
  return a > 20 && sigma < 0.4L;
}

// The smaller tail: P(a, x) for x < a, Q(a, x) for x >= a.
Extended TemmeKleinsteStaart(Extended a, Extended x);
