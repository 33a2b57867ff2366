// A probability written so that its digits can be read, also where the
// form's five decimals would show only zeros: for a P that is compared
// with a bound (alpha) or shown as a result beside the form.
#pragma once

#include <string>

#include "base/KVTTypes.h"

// From this magnitude on five decimals show at least two significant
// digits (0.00010).
inline constexpr Extended C_VijfDecimalenVanaf = 1e-4L;

// "0" for zero (also -0); five decimals ("0.04796", "1.00000") for a
// magnitude of at least C_VijfDecimalenVanaf; below it two significant
// digits with a power of ten ("2.6·10⁻⁹", "-1.2·10⁻⁷"). A value beyond
// the Extended range (INF, NAN) as RealToText writes it.
std::string LeesbareKans(Extended P);

// As LeesbareKans(P), with as many more digits (decimals, or significant
// digits of the power form, up to 18) as it takes for the text to differ
// from Vergelijk's written the same way, unless P equals Vergelijk: so
// "P = 9.996·10⁻⁹ ≤ 1e-8" is not shown as "1.0·10⁻⁸ ≤ 1e-8".
std::string LeesbareKans(Extended P, Extended Vergelijk);
