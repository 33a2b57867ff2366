#include "math/KVTMath.h"

T_Verhoudingen::T_Verhoudingen(const T_Kansverdeling& V)
    : soort_(V.soort),
      n_(V.n),
      r_(0),
      rTerug_(0),
      lambda_(V.lambda),
      M_(V.M),
      vrij_(Extended(V.Npop) - V.M - V.n) {
  if (soort_ == T_Soort::Binomiaal) {
    // Neither ratio is used where it does not exist: with p = 1 all mass
    // is at n, with p = 0 at 0, and the top of the support is never left
    // upwards nor the bottom downwards.
    const Extended q = 1 - V.p;
    r_ = q > 0 ? V.p / q : 0;
    rTerug_ = V.p > 0 ? q / V.p : 0;
  }
}

// The counts enter as exact Extended values; each ratio is one quotient of
// counts times r (binomial), or one quotient of two products.
Extended T_Verhoudingen::Omhoog(Longint i) const {
  const Extended x = i;
  switch (soort_) {
    case T_Soort::Binomiaal: return (n_ - x) / (x + 1) * r_;
    case T_Soort::Poisson: return lambda_ / (x + 1);
    case T_Soort::HyperGeo: return ((M_ - x) * (n_ - x)) / ((x + 1) * (vrij_ + x + 1));
  }
  return 0;
}

Extended T_Verhoudingen::Omlaag(Longint i) const {
  const Extended x = i;
  switch (soort_) {
    case T_Soort::Binomiaal: return x / (n_ - x + 1) * rTerug_;
    case T_Soort::Poisson: return lambda_ > 0 ? x / lambda_ : 0;
    case T_Soort::HyperGeo: return (x * (vrij_ + x)) / ((M_ - x + 1) * (n_ - x + 1));
  }
  return 0;
}
