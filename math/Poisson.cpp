#include <cfloat>
#include <cmath>

#include "base/ExtendedMath.h"
#include "math/Domein.h"
#include "math/KVTMath.h"
#include "math/Termen.h"
#include "math/Zadelpunt.h"

namespace {

// e^-lambda lambda^k / k!, the power and factorial built up together; not
// built at all when e^-lambda lies below the normal range.
BerekendeTerm PoissonRecht(Extended lambda, Longint k) {
  if (-lambda < MinLog) return {0, false};
  const Extended e = ext::exp(-lambda);
  if (lambda != 0 && !(e >= LDBL_MIN)) return {0, false};
  Extended a = 1;
  for (Longint i = 1; i <= k; ++i) {
    a = a * lambda;
    a = a / static_cast<Extended>(i);
  }
  const Extended t = e * a;
  // a runs monotonically up to its largest value and then down, so a finite
  // a and normal e and result mean no intermediate value lost precision.
  const bool goed = lambda == 0 || (ext::isfinite(a) && t >= LDBL_MIN);
  return {t, goed};
}

// The exponent of the saddle-point form of term k > 0.
Extended PoissonExponent(Extended lambda, Longint k) {
  return -StirlingFout(k) - Afwijking(k, lambda);
}

// Saddle-point form (Loader 2000): exp(PoissonExponent) / sqrt(2 pi k).
Extended PoissonZadelpunt(Extended lambda, Longint k) {
  if (lambda == 0) return k == 0 ? 1 : 0;
  if (k == 0) return Exp(-lambda);
  return Exp(PoissonExponent(lambda, k)) / ext::sqrt(TweePi * k);
}

}  // namespace

BerekendeTerm PoissonTerm(Extended lambda, Longint k, Longint maxStappen) {
  if (k < 0) return {0, true};
  if (k <= maxStappen) {
    const BerekendeTerm t = PoissonRecht(lambda, k);
    if (t.recht) return t;
  }
  return {PoissonZadelpunt(lambda, k), false};
}

Extended PoissonLogTerm(Extended lambda, Longint k) {
  if (k < 0) return -INFINITY;
  if (lambda == 0) return k == 0 ? 0 : -INFINITY;
  if (k == 0) return -lambda;
  return PoissonExponent(lambda, k) - ext::log(TweePi * k) / 2;
}

Extended Poisson(Extended lambda, Longint k) {
  RequirePoisson("Poisson", lambda);
  return AlsKans(PoissonTerm(lambda, k).waarde);
}
