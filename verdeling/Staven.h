// The bars of the chart: P(x = i) over the counts shown, one library term
// at the most likely count and from there the ratio of consecutive terms.
#pragma once

#include <vector>

#include "base/KVTTypes.h"
#include "methods/Relatie.h"
#include "verdeling/Verdeling.h"

// Below this the mass of a tail no longer counts for the counts shown.
inline constexpr Extended C_Staart = 1e-9L;

// The counts shown: from about the C_Staart quantile to about the
// 1 - C_Staart quantile of the support, widened to hold k (0 <= k <= n).
T_Bereik GetoondeAantallen(const T_Verdeling& V, Longint k);

// P(x = i) for i in R (R not empty), index i - R.lo; 0 outside the support.
std::vector<Extended> Staven(const T_Verdeling& V, T_Bereik R);
