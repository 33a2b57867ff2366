#include <algorithm>
#include <cmath>

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"
#include "math/Domein.h"
#include "math/KVTMath.h"
#include "math/Som.h"
#include "math/Temme.h"
#include "math/Termen.h"

namespace {

// The Poisson distribution as Som takes it; its support has no end, the
// sums of the callers end at n.
struct PoissonSom {
  Extended lambda;
  Longint lo = 0, hi = MaxLongint, top;
  Extended sd, terug;

  explicit PoissonSom(Extended l) : lambda(l) {
    top = PoissonModus(lambda);
    sd = ext::sqrt(lambda);
    terug = lambda > 0 ? 1 / lambda : 0;
  }
  // Upwards lambda / (i + 1), downwards i / lambda, i stepping by 1.
  struct Omhoog {
    Extended lambda, b;
    Extended operator()() {
      const Extended f = lambda / b;
      b = b + 1;
      return f;
    }
  };
  struct Omlaag {
    Extended a, terug;
    Extended operator()() {
      const Extended f = a * terug;
      a = a - 1;
      return f;
    }
  };
  Omhoog omhoogReeks(Longint i) const { return {lambda, static_cast<Extended>(i) + 1}; }
  Omlaag omlaagReeks(Longint i) const { return {static_cast<Extended>(i), terug}; }
  // P(X <= k) and P(X > k), the smaller of the two correct to its last bits.
  // P(X <= k) = Q(k + 1, lambda), the regularized upper incomplete gamma
  // function; beyond the reach of Temme's expansion, the tail by its sum.
  struct Staarten {
    Extended onder, boven;
  };
  Staarten Bij(Longint k, Extended drempel) const {
    const Extended a = static_cast<Extended>(k) + 1;
    if (TemmeGeldig(a, lambda)) {
      const Extended t = TemmeKleinsteStaart(a, lambda);
      return lambda >= a ? Staarten{t, 1 - t} : Staarten{1 - t, t};
    }
    if (k < top) {
      const Extended s = SomVanGrootste(*this, 0, k, k, drempel);
      return {s, 1 - s};
    }
    if (k >= hi) return {1, 0};
    const Extended s = SomVanGrootste(*this, k + 1, hi, k + 1, drempel);
    return {1 - s, s};
  }
  // The logarithm of the Chernoff bound e^-lambda (e lambda / m)^m of
  // P(X >= m) for m > lambda and of P(X <= m) for m < lambda.
  Extended ChernoffLog(Extended m) const {
    return m > 0 ? m * (1 + ext::log(lambda / m)) - lambda : -lambda;
  }
  // ChernoffLog(m) < -d is possible: the bound is at least
  // -(m - lambda)^2 / (2 min(m, lambda)), as h(u) = u log u - u + 1 has
  // h'' = 1 / u. Saves its logarithm where the count is near the mean.
  bool ChernoffTot(Extended m, Extended d) const {
    return (m - lambda) * (m - lambda) >= 2 * d * std::min(m, lambda);
  }
  // The tail beyond m lies below e^l (l < 0) by the Chernoff bound.
  bool StaartOnder(Extended m, Extended l) const {
    return ChernoffTot(m, -l) && ChernoffLog(m) < l;
  }
  // Where the sums are long (lambda above 100) and an end of the range
  // lies within reach of Temme's expansion: the range from the tails at its
  // ends, as a difference of two small tails on one side of the top or as 1
  // minus the tails on both sides. Not where that difference would lose more
  // than 6 bits; the range is short there.
  bool verdelingsfunctie(Longint k1, Longint k2, Extended& f) const {
    if (!(sd > 10)) return false;
    if (!(k1 > 0 && TemmeGeldig(k1, lambda)) && !TemmeGeldig(static_cast<Extended>(k2) + 1, lambda))
      return false;
    // A tail taken from 1 (the result then at least 1/64) needs 2^-73 absolute.
    const bool eenzijdig = k1 - 1 >= top || k2 < top;
    const Extended drempel = eenzijdig ? 0 : 0x1p-73L;
    if (k1 == 0) {
      const Staarten b = Bij(k2, k2 < top ? 0 : 0x1p-67L);
      f = b.onder;
      return true;
    }
    Extended groot;
    if (k1 - 1 >= top) {
      const Extended a = Bij(k1 - 1, drempel).boven;
      // The tail beyond k2 below 2^-66 of the one beyond k1 - 1 cannot change
      // the difference: not computed.
      const Extended b = ChernoffTot(static_cast<Extended>(k2) + 1, 46) &&
                                 ChernoffLog(static_cast<Extended>(k2) + 1) < ext::log(a) - 46
                             ? 0
                             : Bij(k2, drempel).boven;
      f = a - b;
      groot = a;
    } else if (k2 < top) {
      const Extended b = Bij(k2, drempel).onder;
      const Extended a = ChernoffTot(static_cast<Extended>(k1) - 1, 46) &&
                                 ChernoffLog(static_cast<Extended>(k1) - 1) < ext::log(b) - 46
                             ? 0
                             : Bij(k1 - 1, drempel).onder;
      f = b - a;
      groot = b;
    } else {
      // Either tail below e^-51 < 2^-73: as 0.
      const Extended a =
          StaartOnder(static_cast<Extended>(k1) - 1, -51) ? 0 : Bij(k1 - 1, drempel).onder;
      const Extended b =
          StaartOnder(static_cast<Extended>(k2) + 1, -51) ? 0 : Bij(k2, drempel).boven;
      f = (1 - a) - b;
      groot = 1;
    }
    return f >= groot / 64;
  }
  Longint rechteStappen(Longint i) const { return i <= MaxRechteStappen ? i : 0; }
  BerekendeTerm term(Longint i) const { return PoissonTerm(lambda, i); }
  BerekendeTerm startTerm(Longint i) const { return PoissonTerm(lambda, i, MaxStartStappen); }
  Extended logTerm(Longint i) const { return PoissonLogTerm(lambda, i); }
  Extended omhoog(Longint i) const { return lambda / static_cast<Extended>(i + 1); }
  Extended omlaag(Longint i) const { return static_cast<Extended>(i) / lambda; }
};

}  // namespace

Extended PoissonCumulatief(Extended lambda, Longint k1, Longint k2) {
  RequirePoisson("PoissonCumulatief", lambda);
  if (k1 > k2) return 0;
  // One count: the term, without setting up the sums.
  if (k1 == k2) return Poisson(lambda, k1);
  return AlsKans(Som(PoissonSom(lambda), k1, k2));
}
