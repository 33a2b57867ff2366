// The root of an increasing function, found in the logarithm of its
// argument, so that a root near 0 is found to the same relative accuracy
// as one near 1.
#pragma once

#include <functional>

#include "base/KVTTypes.h"

// The t in Lo..Hi (0 < Lo < Hi) where F, increasing, changes sign, given
// F(Lo) <= 0 <= F(Hi): Brent's method on u = log t, to a few units in the
// last place of t.
Extended WortelStijgend(const std::function<Extended(Extended)>& F, Extended Lo, Extended Hi);
