// The checks at the door of each public function of KVTMath.h: a call
// outside the domain the header states is a programming error in every
// build, not only where assertions are on. NaN fails every check (each is
// written so that a comparison with NaN is false); -0 passes where 0 does.
// The internal kernels check nothing.
#pragma once

#include <cfloat>
#include <cstdio>

#include "base/KVTTypes.h"
#include "base/ProgrammingError.h"

// Stops the program with "<function>: <name> = <value> buiten het domein,
// argument <position>".
[[noreturn, gnu::cold, gnu::noinline]] inline void OutsideDomain(const char* function,
                                                                 const char* name, Extended value,
                                                                 int position) {
  char text[160];
  std::snprintf(text, sizeof text, "%s: %s = %Lg buiten het domein, argument", function, name,
                value);
  ProgrammingError(text, position);
}

inline void RequireDomain(bool inside, const char* function, const char* name, Extended value,
                          int position) {
  if (!inside) [[unlikely]]
    OutsideDomain(function, name, value, position);
}

// n >= 0 at argument 1, 0 <= p <= 1 at argument pPosition.
inline void RequireBinomiaal(const char* function, Longint n, Extended p, int pPosition) {
  RequireDomain(n >= 0, function, "n", n, 1);
  RequireDomain(p >= 0 && p <= 1, function, "p", p, pPosition);
}

// A finite lambda >= 0 at argument 1.
inline void RequirePoisson(const char* function, Extended lambda) {
  RequireDomain(lambda >= 0 && lambda <= LDBL_MAX, function, "lambda", lambda, 1);
}

// Npop >= 0, 0 <= n <= Npop and 0 <= M <= Npop at arguments 1, 2 and 3.
inline void RequireHyperGeo(const char* function, Longint Npop, Longint n, Longint M) {
  RequireDomain(Npop >= 0, function, "Npop", Npop, 1);
  RequireDomain(n >= 0 && n <= Npop, function, "n", n, 2);
  RequireDomain(M >= 0 && M <= Npop, function, "M", M, 3);
}
