// Boost.Math's long double distributions as an independent reference.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/poisson.hpp>

#include "base/KVTTypes.h"

namespace ref {

// Errors become quiet values: the grids reach the limits of the reference.
using Beleid = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

using Binom = boost::math::binomial_distribution<Extended, Beleid>;
using Pois = boost::math::poisson_distribution<Extended, Beleid>;
using Hyper = boost::math::hypergeometric_distribution<Extended, Beleid>;

struct Bereik {
  Longint k1, k2;
};

// The ranges of the relations <, <=, >= and > for count k of a sample of n.
inline std::vector<Bereik> Bereiken(Longint n, Longint k) {
  return {{0, k - 1}, {0, k}, {k, n}, {k + 1, n}};
}

// P(k1 <= X <= k2) from the distribution function, on the side where the
// subtracted part is the smaller one. lo..hi is the support; `onzeker` gets
// the size of the subtracted part, which bounds the reference's own error.
template <class Dist>
Extended BereikKans(const Dist& d, Longint lo, Longint hi, Longint k1, Longint k2,
                    Extended* onzeker) {
  k1 = std::max(k1, lo);
  k2 = std::min(k2, hi);
  *onzeker = 0;
  if (k1 > k2) return 0;
  using boost::math::cdf;
  using boost::math::complement;
  const Extended onder = k1 > lo ? cdf(d, static_cast<Extended>(k1 - 1)) : 0;
  const Extended boven = k2 < hi ? cdf(complement(d, static_cast<Extended>(k2))) : 0;
  if (onder <= boven) {
    *onzeker = onder;
    return (k2 < hi ? cdf(d, static_cast<Extended>(k2)) : 1) - onder;
  }
  *onzeker = boven;
  return (k1 > lo ? cdf(complement(d, static_cast<Extended>(k1 - 1))) : 1) - boven;
}

// The agreement asked of the library: relative `rel` for values above
// 1e-300, absolute 1e-300 below. `onzeker` widens it by the reference's own
// rounding in a difference of two distribution function values.
inline bool Klopt(Extended ours, Extended expected, Extended rel, Extended onzeker = 0) {
  if (!std::isfinite(ours)) return false;
  const Extended grens = std::max(rel * std::fabs(expected), 1e-300L) + 64 * 1.1e-19L * onzeker;
  return std::fabs(ours - expected) <= grens;
}

inline Extended RelFout(Extended ours, Extended expected) {
  if (expected == 0) return ours == 0 ? 0 : INFINITY;
  return std::fabs(ours - expected) / std::fabs(expected);
}

}  // namespace ref
