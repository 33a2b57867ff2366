// The elementary functions on Extended80, found by argument-dependent lookup
// as those of <cmath> are for long double. Each is computed in a 128-bit
// working precision and rounded once, so within one unit in the last place
// (as a rule the correctly rounded value).
#pragma once

#include "base/Extended80.h"

Extended80 exp(Extended80 X);
Extended80 expm1(Extended80 X);
Extended80 log(Extended80 X);
Extended80 log1p(Extended80 X);
Extended80 log10(Extended80 X);
Extended80 pow(Extended80 X, Extended80 Y);
