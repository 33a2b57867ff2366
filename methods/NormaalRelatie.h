// The relations under a normal approximation with continuity correction.
#pragma once

#include <optional>

#include "base/KVTTypes.h"
#include "core/T_Codes.h"

// The x bounds the approximation integrates the normal density over for
// Oper: k - 0.5 and k + 0.5 as they apply; an absent bound is open
// (-infinity below, +infinity above).
struct T_NormaalGrenzen {
  std::optional<Extended> onder;
  std::optional<Extended> boven;
};
T_NormaalGrenzen NormaalGrenzen(T_Oper Oper, Longint k);

// The probability for Oper with F(x) = Normaal(x, sigma, mu).
Extended NormaalRelatie(T_Oper Oper, Longint k, Extended sigma, Extended mu);
