#include "math/Temme.h"

#include <cmath>

#include <boost/math/special_functions/gamma.hpp>

#include "math/BoostBeleid.h"

bool TemmeGeldig(Extended a, Extended x) {
  const Extended sigma = std::fabs((x - a) / a);
  if (a > 200) return 20 / a > sigma * sigma;
  return a > 20 && sigma < 0.4L;
}

Extended TemmeKleinsteStaart(Extended a, Extended x) {
  // The expansion itself, without Boost.Math's choice of method around it.
  return boost::math::detail::igamma_temme_large(
      a, x, BoostBeleid(), static_cast<const boost::integral_constant<int, 64>*>(nullptr));
}
