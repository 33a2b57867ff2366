/*
 * The normal density at x; the negated test refuses a NaN sigma as well as sigma <= 0.
 */
#include <cmath>

#include "base/ExtendedMath.h"
#include "base/ProgrammingError.h"
#include "math/KVTMath.h"

Extended NormaleDichtheid(Extended x, Extended mu, Extended sigma) {
  if (!(sigma > 0)) ProgrammingError("normale dichtheid: sigma niet > 0", 0);
  const Extended z = (x - mu) / sigma;
  return ext::exp(-(z * z) / 2) / (sigma * ext::sqrt(TweePi));
}
