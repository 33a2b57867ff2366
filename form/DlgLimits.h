// The ranges that LeesFormulier accepts: 0 <= n <= C_Max_n, 0 <= k <= n, 0 <= p <= 1, and, where N
// is read, n <= N <= C_Max_Npop.
#pragma once

#include "base/KVTTypes.h"

inline constexpr Longint C_Min_n = 0;
inline constexpr Longint C_Max_n = 99999;
inline constexpr Longint C_Min_k = 0;
inline constexpr Extended C_Min_p = 0.0L;
inline constexpr Extended C_Max_p = 1.0L;
inline constexpr Longint C_Max_Npop = MaxLongint;
