/*
 * Binomial tails from Boost.Math; the lower one uses the complement ibetac, so a small tail is not
 * lost in a subtraction from 1.
 */
#include "math/OnvolledigeBeta.h"

#include <boost/math/special_functions/beta.hpp>

#include "math/BoostBeleid.h"

Extended BinomiaalTotEnMet(Longint n, Longint k, Extended p) {
  return boost::math::ibetac(static_cast<Extended>(k) + 1, static_cast<Extended>(n - k), p,
                             BoostBeleid());
}

Extended BinomiaalVanaf(Longint n, Longint k, Extended p) {
  return boost::math::ibeta(static_cast<Extended>(k), static_cast<Extended>(n - k) + 1, p,
                            BoostBeleid());
}
