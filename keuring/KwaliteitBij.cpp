#include "keuring/Keuring.h"
#include "toets/Zoeken.h"

// Pa falls with p under every model (for the normal approximations too:
// the corrected z falls while c < n), so the crossing is a bisection.
T_KwaliteitBij KwaliteitBij(const T_Partij& L, const T_Plan& Plan, Extended A) {
  T_KwaliteitBij K;
  const auto Pa = [&](Extended p) { return Aanvaardingskans(L, Plan, p); };
  if (IsGeisoleerdePartij(L.Meth)) {
    const Extended N = L.Npop;
    const Longint D = EersteWaar(0, L.Npop, [&](Longint d) { return Pa(Extended(d) / N) <= A; });
    if (D > L.Npop) return K;
    K.gevonden = true;
    K.D = D;
    K.p = Extended(D) / N;
    return K;
  }
  if (Pa(1.0L) > A) return K;
  K.gevonden = true;
  if (Pa(0.0L) <= A) return K;
  Extended lo = 0, hi = 1;  // Pa(lo) > A >= Pa(hi)
  for (int i = 0; i < 200 && hi - lo > 1e-13L * hi; ++i) {
    const Extended m = (lo + hi) / 2;
    (Pa(m) > A ? lo : hi) = m;
  }
  K.p = (lo + hi) / 2;
  return K;
}
