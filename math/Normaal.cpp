#include <cmath>

#include "base/ExtendedMath.h"
#include "math/Domein.h"
#include "math/KVTMath.h"
#include "math/Zadelpunt.h"

// Abramowitz and Stegun 26.2.17: the upper half of the standard normal
// distribution function by a polynomial in t = 1 / (1 + 0.2316419 z),
// absolute error below 7.5e-8; the lower half by symmetry.
Extended Normaal(Extended x, Extended sigma, Extended mu) {
  RequireNormaal(x, sigma, mu);
  if (sigma == 0) return mu < x ? 1 : 0;

  const Extended z = ext::fabs(x - mu) / sigma;
  const Extended t = 1 / ((0.2316419L * z) + 1);

  const Extended s = ext::sqrt(TweePi);
  const Extended e = ext::exp(((-z) * z) / 2);
  const Extended phi = (1 / s) * e;
  const Extended w = phi * t;

  Extended h = t * 1.330274429L;
  h = h + -1.821255978L;
  h = h * t;
  h = h + 1.781477937L;
  h = h * t;
  h = h + -0.356563782L;
  h = h * t;
  h = h + 0.319381530L;

  const Extended Q = 1 - (w * h);
  return mu < x ? Q : 1 - Q;
}
