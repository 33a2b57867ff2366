// The chart's texts: title lines and axis labels.
#pragma once

#include <string>
#include <vector>

#include "core/Berekening.h"
#include "verdeling/Methoden.h"
#include "verdeling/Verdeling.h"

inline constexpr const char* C_XAsLabel = "aantal met eigenschap";
inline constexpr const char* C_YAsLabel = "kans";

// The method's name as on the form with the parameters; the relation with
// k and P as the form shows it; for a method other than the exact
// reference also the exact value and the difference; for the Poisson
// formula the mass above n its sums leave out. P as LeesbareKans writes it.
std::vector<std::string> Titel(const T_Berekening& B, const T_Verdeling& V, const T_Methoden& M);
