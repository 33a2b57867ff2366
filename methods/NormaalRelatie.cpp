#include "methods/NormaalRelatie.h"

#include "base/ProgrammingError.h"
#include "math/KVTMath.h"

T_NormaalGrenzen NormaalGrenzen(T_Oper Oper, Longint k) {
  const Extended x = k;  // exact; the corrected points k -/+ 0.5 are exact too
  switch (Oper) {
    case id_LT: return {std::nullopt, x - 0.5L};
    case id_LE: return {std::nullopt, x + 0.5L};
    case id_EQ: return {x - 0.5L, x + 0.5L};
    case id_GE: return {x - 0.5L, std::nullopt};
    case id_GT: return {x + 0.5L, std::nullopt};
  }
  ProgrammingError("onbekende relatie", Oper);
}

// F at the upper bound (1 when open) minus F at the lower bound (0 when
// open), the upper one first: F(b), F(b) - F(a) or 1 - F(a).
Extended NormaalRelatie(T_Oper Oper, Longint k, Extended sigma, Extended mu) {
  const T_NormaalGrenzen g = NormaalGrenzen(Oper, k);
  const Extended boven = g.boven ? Normaal(*g.boven, sigma, mu) : 1.0L;
  if (!g.onder) return boven;
  const Extended onder = Normaal(*g.onder, sigma, mu);
  return boven - onder;
}
