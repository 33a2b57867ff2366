#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"
#include "interval/Interval.h"
#include "interval/Wortel.h"
#include "math/KVTMath.h"

// Garwood's bounds for lambda, on the whole Poisson distribution: the
// upper tail goes to the largest count a Longint holds, not to n.
Extended GarwoodOnder(Longint x, Extended Staart) {
  if (x <= 0) return 0;
  const auto f = [&](Extended l) { return PoissonCumulatief(l, x, MaxLongint) - Staart; };
  // P(X >= x | lambda) <= lambda^x, below Staart at Staart^(1/x) / 2.
  Extended hi = Extended(x) + 1;
  while (f(hi) < 0) hi *= 2;
  return WortelStijgend(f, ext::pow(Staart, Extended(1) / x) / 2, hi);
}

Extended GarwoodBoven(Longint x, Extended Staart) {
  if (x == 0) return -ext::log(Staart);
  const auto f = [&](Extended l) { return Staart - PoissonCumulatief(l, 0, x); };
  Extended lo = Extended(x), hi = Extended(x) + 1;
  while (f(lo) > 0) lo /= 2;
  while (f(hi) < 0) hi *= 2;
  return WortelStijgend(f, lo, hi);
}
