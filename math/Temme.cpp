#include "math/Temme.h"

#include <cmath>

#include <boost/math/special_functions/gamma.hpp>

namespace {

// No exceptions and no error reports: the arguments are checked before.
using Beleid = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

}  // namespace

bool TemmeGeldig(Extended a, Extended x) {
  const Extended sigma = std::fabs((x - a) / a);
  if (a > 200) return 20 / a > sigma * sigma;
  return a > 20 && sigma < 0.4L;
}

Extended TemmeKleinsteStaart(Extended a, Extended x) {
  // The expansion itself, without Boost.Math's choice of method around it.
  return boost::math::detail::igamma_temme_large(
      a, x, Beleid(), static_cast<const boost::integral_constant<int, 64>*>(nullptr));
}
