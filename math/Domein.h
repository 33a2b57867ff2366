// The checks at the door of each public function of KVTMath.h: a call
// outside the domain the header states is a programming error in every
// build, not only where assertions are on. NaN fails every check (each is
// written so that a comparison with NaN is false); -0 passes where 0 does.
// The internal kernels check nothing. Inline only the comparisons; the
// report is out of line, so that the checks leave the code of the sums as
// it was.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"
#include "base/ProgrammingError.h"

// Stops the program with "<function>: <name> = <value> buiten het domein,
// argument <position>".
[[noreturn, gnu::cold, gnu::noinline]] inline void OutsideDomain(const char* function,
                                                                 const char* name, Extended value,
                                                                 int position) {
  char text[160];
  std::snprintf(text, sizeof text, "%s: %s = %Lg buiten het domein, argument", function, name,
                static_cast<long double>(value));
  ProgrammingError(text, position);
}

// n >= 0 at argument 1, 0 <= p <= 1 at argument pPosition.
[[noreturn, gnu::cold, gnu::noinline]] inline void OutsideBinomiaal(const char* function, Longint n,
                                                                    Extended p, int pPosition) {
  if (n < 0) OutsideDomain(function, "n", n, 1);
  OutsideDomain(function, "p", p, pPosition);
}
inline void RequireBinomiaal(const char* function, Longint n, Extended p, int pPosition) {
  if (!(n >= 0 && p >= 0 && p <= 1)) [[unlikely]]
    OutsideBinomiaal(function, n, p, pPosition);
}

// A finite lambda >= 0 at argument 1.
inline void RequirePoisson(const char* function, Extended lambda) {
  if (!(lambda >= 0 && lambda <= std::numeric_limits<Extended>::max())) [[unlikely]]
    OutsideDomain(function, "lambda", lambda, 1);
}

// Npop >= 0, 0 <= n <= Npop and 0 <= M <= Npop at arguments 1, 2 and 3.
[[noreturn, gnu::cold, gnu::noinline]] inline void OutsideHyperGeo(const char* function,
                                                                   Longint Npop, Longint n,
                                                                   Longint M) {
  if (Npop < 0) OutsideDomain(function, "Npop", Npop, 1);
  if (n < 0 || n > Npop) OutsideDomain(function, "n", n, 2);
  OutsideDomain(function, "M", M, 3);
}
inline void RequireHyperGeo(const char* function, Longint Npop, Longint n, Longint M) {
  if (!(Npop >= 0 && n >= 0 && n <= Npop && M >= 0 && M <= Npop)) [[unlikely]]
    OutsideHyperGeo(function, Npop, n, M);
}

// x not NaN, a finite sigma >= 0 and a finite mu at arguments 1, 2 and 3.
[[noreturn, gnu::cold, gnu::noinline]] inline void OutsideNormaal(Extended x, Extended sigma,
                                                                  Extended mu) {
  if (ext::isnan(x)) OutsideDomain("Normaal", "x", x, 1);
  if (!(sigma >= 0 && sigma <= std::numeric_limits<Extended>::max()))
    OutsideDomain("Normaal", "sigma", sigma, 2);
  OutsideDomain("Normaal", "mu", mu, 3);
}
inline void RequireNormaal(Extended x, Extended sigma, Extended mu) {
  if (!(!ext::isnan(x) && sigma >= 0 && sigma <= std::numeric_limits<Extended>::max() &&
        mu >= -std::numeric_limits<Extended>::max() && mu <= std::numeric_limits<Extended>::max()))
      [[unlikely]]
    OutsideNormaal(x, sigma, mu);
}
