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
