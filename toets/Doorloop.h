// The sample-size search of the binomial formula, the Poisson formula and
// the hypergeometric method in one pass over n, the tails carried from n to n + 1 by the
// terms' recurrences and every close decision checked on the exact P.
#pragma once

#include <functional>
#include <optional>

#include "toets/Toets.h"
#include "toets/Zoeken.h"

// Exact(n) gives the region's sides at n as KritiekGebied finds them, and
// ExactVermogen(n) the power of that region under p1. Empty for the normal
// approximations, and where p0 or p1 is 0 or 1 (for the Poisson formula:
// 0; for the hypergeometric method: M is 0 or N): there is no recurrence.
// When the user stops it (Voortgang) the pass ends: kleinsteN holds for
// the n before, laatsteNiet says nothing.
struct T_Doorloop {
  bool gehaald = false;
  Longint kleinsteN = 0;
  std::optional<Longint> laatsteNiet;  // the largest n that does not reach it
};
std::optional<T_Doorloop> Doorloop(const T_Model& H0, T_Alternatief H1, Extended alfa, Extended p1,
                                   Extended V, Longint NMax,
                                   const std::function<T_Gebiedsgrenzen(Longint)>& Exact,
                                   const std::function<Extended(Longint)>& ExactVermogen,
                                   const std::function<bool(Extended)>& Haalt,
                                   T_Voortgang& Voortgang);
