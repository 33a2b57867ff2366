// The error policy of the library's calls into Boost.Math: no exceptions and
// no error reports (the arguments are checked before; an underflow is a 0).
#pragma once

#include <boost/math/policies/policy.hpp>

using BoostBeleid = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;
