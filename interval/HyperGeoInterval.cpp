#include <algorithm>

#include "interval/Interval.h"
#include "math/KVTMath.h"

namespace {

// The smallest M in Lo + 1..Hi where the rising Waar holds, given that it
// fails at Lo and holds at Hi: galloping out from Gok, then halving.
template <class F>
Longint EersteWaar(const F& Waar, Longint Lo, Longint Hi, Longint Gok) {
  const Longint g = std::clamp(Gok, Lo + 1, Hi);
  if (g < Hi && Waar(g)) {
    Hi = g;
    for (Longint stap = 1; Hi - stap > Lo; stap *= 2) {
      if (!Waar(Hi - stap)) {
        Lo = Hi - stap;
        break;
      }
      Hi -= stap;
    }
  } else if (g < Hi) {
    Lo = g;
    for (Longint stap = 1; Lo + stap < Hi; stap *= 2) {
      if (Waar(Lo + stap)) {
        Hi = Lo + stap;
        break;
      }
      Lo += stap;
    }
  }
  while (Hi - Lo > 1) {
    const Longint m = Lo + (Hi - Lo) / 2;
    (Waar(m) ? Hi : Lo) = m;
  }
  return Hi;
}

}  // namespace

// P(X >= x | M) rises with M and P(X <= x | M) falls with it: each bound is
// where the tail first exceeds Staart (last, for the upper one), searched
// from a guess (the binomial bound drawn in by the finite-population factor
// is a close one).
Longint HyperGeoOnder(Longint Npop, Longint n, Longint x, Extended Staart, Longint Gok) {
  if (x <= 0) return 0;
  // M = x - 1 < x cannot give x; M = Npop - (n - x) gives at least x surely.
  return EersteWaar([&](Longint M) { return HyperGeoCumulatief(Npop, n, M, x, n) > Staart; }, x - 1,
                    Npop - (n - x), Gok);
}

Longint HyperGeoBoven(Longint Npop, Longint n, Longint x, Extended Staart, Longint Gok) {
  if (x >= n) return Npop;
  // M = x gives at most x surely; M = Npop - (n - x) + 1 cannot. The first
  // M where P(X <= x | M) <= Staart, less one.
  return EersteWaar([&](Longint M) { return !(HyperGeoCumulatief(Npop, n, M, 0, x) > Staart); }, x,
                    Npop - (n - x) + 1, Gok + 1) -
         1;
}

Longint HyperGeoOnder(Longint Npop, Longint n, Longint x, Extended Staart) {
  return HyperGeoOnder(Npop, n, x, Staart, x);
}

Longint HyperGeoBoven(Longint Npop, Longint n, Longint x, Extended Staart) {
  return HyperGeoBoven(Npop, n, x, Staart, Npop - (n - x));
}
