// P(a <= x <= b) as a method computes a range, and the two tails outside
// it: the summing methods add the terms a..b (the upper tail ends at n, as
// their upper sums do); the normal approximations integrate the density
// from a - 0.5 to b + 0.5 with the continuity correction, the lower tail
// up to a - 0.5 and the upper one from b + 0.5 on. Not the difference of
// two relations: P(x <= b) - P(x <= a - 1) integrates nothing below 0 for
// a = 0, the method's own range does.
#pragma once

#include "base/KVTTypes.h"
#include "core/Berekening.h"

struct T_BereikKansen {
  Extended binnen = 0;  // P(a <= x <= b)
  Extended onder = 0;   // P(x < a)
  Extended boven = 0;   // P(x > b)
  Extended Buiten() const { return onder + boven; }
};

// For the method B.Meth on B's n, N and p; 0 <= a <= b <= n.
T_BereikKansen BereikKansen(const T_Berekening& B, Longint a, Longint b);

// The x bounds a normal approximation integrates for the range a..b.
inline Extended BereikOnder(Longint a) { return static_cast<Extended>(a) - 0.5L; }
inline Extended BereikBoven(Longint b) { return static_cast<Extended>(b) + 0.5L; }
