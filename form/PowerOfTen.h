// Powers of ten in Extended, each the Extended value nearest to the exact
// power (ties to even).
#pragma once

#include "base/KVTTypes.h"

// The largest exponent whose power of ten is finite in Extended.
inline constexpr int C_MaxPowerOfTen = 4932;

// 10 to the power Exp for 0 <= Exp <= C_MaxPowerOfTen; infinity above.
Extended PowerOfTen(long long Exp);
