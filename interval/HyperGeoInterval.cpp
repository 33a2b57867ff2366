#include "interval/Interval.h"
#include "math/KVTMath.h"

// P(X >= x | M) rises with M and P(X <= x | M) falls with it: each bound is
// a search over M in 0..Npop for where the tail first (last) exceeds Staart.
Longint HyperGeoOnder(Longint Npop, Longint n, Longint x, Extended Staart) {
  if (x <= 0) return 0;
  // M = x - 1 < x cannot give x; M = Npop - (n - x) gives at least x surely.
  Longint lo = x - 1, hi = Npop - (n - x);
  while (hi - lo > 1) {
    const Longint m = lo + (hi - lo) / 2;
    (HyperGeoCumulatief(Npop, n, m, x, n) > Staart ? hi : lo) = m;
  }
  return hi;
}

Longint HyperGeoBoven(Longint Npop, Longint n, Longint x, Extended Staart) {
  if (x >= n) return Npop;
  // M = x gives at most x surely; M = Npop - (n - x) + 1 cannot.
  Longint lo = x, hi = Npop - (n - x) + 1;
  while (hi - lo > 1) {
    const Longint m = lo + (hi - lo) / 2;
    (HyperGeoCumulatief(Npop, n, m, 0, x) > Staart ? lo : hi) = m;
  }
  return lo;
}
