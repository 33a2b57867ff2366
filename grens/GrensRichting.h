// Which way P moves as the unknown grows, where it is known to move one way.
#pragma once

#include <optional>

#include "core/T_Codes.h"
#include "grens/GrensVraag.h"

enum class T_Richting { Stijgend, Dalend };  // non-decreasing, non-increasing

// Empty where P is not known to be monotone in the unknown: always for
// "P(x  =  k)" (it is not); with n unknown for the normal approximations
// of "P(x  <  k)" and "P(x >= k)" at k = 0 (not monotone), and for the
// Poisson formula's upper sums (ending at n) unless p <= 0.4 (where it is
// proved), and then not for "P(x >= k)" at k = 0 (not monotone). Above
// p = 0.4 they mostly rise too, but they fall for p near 1 and no bound
// here says where: there is no search on a guess.
std::optional<T_Richting> Richting(T_Meth Meth, T_Oper Oper, T_Onbekend Onbekend, Longint k,
                                   Extended p);
