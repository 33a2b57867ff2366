#include "methods/NormaalRelatie.h"

#include "base/ProgrammingError.h"
#include "math/KVTMath.h"

Extended NormaalRelatie(T_Oper Oper, Longint k, Extended sigma, Extended mu) {
  const Extended x = k;  // exact; the corrected points k -/+ 0.5 are exact too
  switch (Oper) {
    case id_LT: return Normaal(x - 0.5L, sigma, mu);
    case id_LE: return Normaal(x + 0.5L, sigma, mu);
    case id_EQ: {
      const Extended boven = Normaal(x + 0.5L, sigma, mu);
      const Extended onder = Normaal(x - 0.5L, sigma, mu);
      return boven - onder;
    }
    case id_GE: return 1.0L - Normaal(x - 0.5L, sigma, mu);
    case id_GT: return 1.0L - Normaal(x + 0.5L, sigma, mu);
  }
  ProgrammingError("onbekende relatie", Oper);
}
