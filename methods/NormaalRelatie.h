// The relations under a normal approximation with continuity correction.
#pragma once

#include "base/KVTTypes.h"
#include "core/T_Codes.h"

// The probability for Oper with F(x) = Normaal(x, sigma, mu).
Extended NormaalRelatie(T_Oper Oper, Longint k, Extended sigma, Extended mu);
