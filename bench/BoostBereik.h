// Boost.Math's value of a range P(k1 <= X <= k2), as the benchmarks compare
// the library with it: one call where the range reaches an end of the
// support lo..hi, else the difference of two (Boost has no range function).
#pragma once

#include <boost/math/distributions/complement.hpp>

#include "base/KVTTypes.h"
#include "math/BoostBeleid.h"

template <class D>
Extended BoostBereik(const D& d, Longint lo, Longint hi, Longint k1, Longint k2) {
  using boost::math::cdf;
  using boost::math::complement;
  if (k1 > k2) return 0;
  if (k1 <= lo) return cdf(d, static_cast<Extended>(k2));
  if (k2 >= hi) return cdf(complement(d, static_cast<Extended>(k1 - 1)));
  return cdf(complement(d, static_cast<Extended>(k1 - 1))) -
         cdf(complement(d, static_cast<Extended>(k2)));
}
