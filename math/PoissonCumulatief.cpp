#include <cmath>

#include "math/KVTMath.h"
#include "math/KVTTypes.h"
#include "math/Som.h"
#include "math/Termen.h"

namespace {

// The Poisson distribution as Som takes it; its support has no end, the
// sums of the callers end at n.
struct PoissonVerdeling {
  Extended lambda;
  Longint lo = 0, hi = MaxLongint, top;
  Extended sd, terug;

  explicit PoissonVerdeling(Extended l) : lambda(l) {
    top = static_cast<Longint>(std::floor(lambda));
    sd = std::sqrt(lambda);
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
  Term term(Longint i) const { return PoissonTerm(lambda, i); }
  Extended logTerm(Longint i) const { return PoissonLogTerm(lambda, i); }
  Extended omhoog(Longint i) const { return lambda / static_cast<Extended>(i + 1); }
  Extended omlaag(Longint i) const { return static_cast<Extended>(i) / lambda; }
};

}  // namespace

Extended PoissonCumulatief(Extended lambda, Longint k1, Longint k2) {
  if (k1 > k2) return 0;
  return AlsKans(Som(PoissonVerdeling(lambda), k1, k2));
}
