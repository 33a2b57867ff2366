#include "methods/NormaalRelatie.h"

#include "math/KVTMath.h"

void NormaalRelatie(T_Oper Oper, Longint k, Extended sigma, Extended mu, Extended& kans) {
  const Extended x = k;  // exact; the corrected points k -/+ 0.5 are exact too
  switch (Oper) {
    case id_LT: kans = Normaal(x - 0.5L, sigma, mu); break;
    case id_LE: kans = Normaal(x + 0.5L, sigma, mu); break;
    case id_EQ: {
      const Extended boven = Normaal(x + 0.5L, sigma, mu);
      const Extended onder = Normaal(x - 0.5L, sigma, mu);
      kans = boven - onder;
      break;
    }
    case id_GE: kans = 1.0L - Normaal(x - 0.5L, sigma, mu); break;
    case id_GT: kans = 1.0L - Normaal(x + 0.5L, sigma, mu); break;
    default: break;
  }
}
