#include "math/Temme.h"

#include <boost/math/special_functions/gamma.hpp>

#include "math/BoostBeleid.h"

Extended TemmeKleinsteStaart(Extended a, Extended x) {
  // The expansion itself, without Boost.Math's choice of method around it;
  // with the policy in the normalised form Boost.Math's own gamma_p and
  // gamma_q pass to it (the same code, compiled as theirs is).
  using Beleid =
      boost::math::policies::normalise<BoostBeleid, boost::math::policies::promote_float<false>,
                                       boost::math::policies::promote_double<false>,
                                       boost::math::policies::discrete_quantile<>,
                                       boost::math::policies::assert_undefined<>>::type;
  return boost::math::detail::igamma_temme_large(
      a, x, Beleid(), static_cast<const boost::integral_constant<int, 64>*>(nullptr));
}
