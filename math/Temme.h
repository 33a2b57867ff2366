// The regularized incomplete gamma function near its centre by Temme's
// uniform asymptotic expansion (N. M. Temme, "The asymptotic expansion of
// the incomplete gamma functions", SIAM J. Math. Anal. 10, 1979; in the
// form of A. R. DiDonato and A. H. Morris, ACM TOMS 12, 1986), with the
// coefficients computed from their defining recurrence.
#pragma once

#include <cmath>

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"

// Where the expansion is used (to the accuracy below): for a > 200 within about 4.47
// standard deviations ((x - a)^2 < 20 a), for 20 < a <= 200 within
// |x - a| < 0.4 a (Boost.Math's choice for a 64-bit significand). The
// smaller tail is then above 2e-7 for a > 200 and above 1e-11 below.
// Inline: the sums test it up to three times a call.
inline bool TemmeGeldig(Extended a, Extended x) {
  const Extended sigma = ext::fabs((x - a) / a);
  if (a > 200) return 20 / a > sigma * sigma;
  return a > 20 && sigma < 0.4L;
}

// The smaller tail: P(a, x) for x < a, Q(a, x) for x >= a, not taken from 1
// minus the other. Relative error below 48 units of the last place; the
// largest found is 35, in the far tails at a near 200, where the argument
// y = a (x / a - 1 - log(x / a)) of the leading exp and erfc reaches 22 and
// its rounding counts 22-fold.
Extended TemmeKleinsteStaart(Extended a, Extended x);
