// Routines internal to the distribution library, visible to its own
// sources and tests only.
#pragma once

#include "base/KVTTypes.h"

// n over k; 0 when k < 0 or k > n.
Extended BinomiaalCoefficient(Longint n, Longint k);
// x to the power m, by repeated squaring.
Extended Macht(Extended x, Longint m);
