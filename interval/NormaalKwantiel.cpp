#include <boost/math/distributions/normal.hpp>

#include "interval/Interval.h"

// Boost's quantile of the normal distribution, to the last bits of the
// Extended result: the program's own Normaal is an approximation with an
// absolute error up to 7.5e-8, which would put z off by about 1e-6.
Extended NormaalKwantielBoven(Extended Boven) {
  using namespace boost::math::policies;
  using Beleid = policy<domain_error<ignore_error>, overflow_error<ignore_error>,
                        underflow_error<ignore_error>, evaluation_error<ignore_error>>;
  const boost::math::normal_distribution<Extended, Beleid> normaal(0, 1);
  return boost::math::quantile(boost::math::complement(normaal, Boven));
}
