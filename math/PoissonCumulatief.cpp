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
  Extended sd;

  explicit PoissonVerdeling(Extended l) : lambda(l) {
    top = static_cast<Longint>(std::floor(lambda));
    sd = std::sqrt(lambda);
  }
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
