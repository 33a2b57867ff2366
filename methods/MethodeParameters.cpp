/*
 * Derives the parameters of the methods from n, Npop and p, widening the integers to Extended
 * before multiplying so that no integer product can overflow.
 */
#include "methods/MethodeParameters.h"

#include <cmath>

#include "base/Checked.h"
#include "base/ExtendedMath.h"

Extended PoissonLambda(Longint n, Extended p) { return Extended(n) * p; }

T_MuSigma BinomiaalMuSigma(Longint n, Extended p) {
  const Extended mu = Extended(n) * p;
  return {mu, ext::sqrt(mu * (1.0L - p))};
}

T_MuSigma PoissonMuSigma(Longint n, Extended p) {
  const Extended mu = PoissonLambda(n, p);
  return {mu, ext::sqrt(mu)};
}

Longint AantalMetEigenschap(Longint Npop, Extended p) {
  const Extended product = Extended(Npop) * p;
  const Extended rounded = ext::nearbyint(product);  // rounding mode: to nearest, ties to even
  // The negated range test also catches a NaN, for which both comparisons are false.
  if (!(rounded >= 0 && rounded <= Extended(MaxLongint))) IntegerOverflow();
  return static_cast<Longint>(rounded);
}
