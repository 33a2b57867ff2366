// The exact distribution a method stands for: Binomial(n, p) for the two
// binomial methods, Poisson(lambda = n p) for the two Poisson methods,
// Hypergeometric(N, n, M) for the hypergeometric one, with the parameters
// formed as the methods form them.
#pragma once

#include "base/KVTTypes.h"
#include "core/Berekening.h"
#include "core/T_Codes.h"
#include "math/KVTMath.h"
#include "methods/Relatie.h"

// The library's distribution with the method's parameters, and the counts
// the window shows probabilities for. n is the sample size for every kind:
// for the Poisson distribution, which does not use it, it is where the
// program's sums and counts end.
struct T_Verdeling : T_Kansverdeling {
  // The counts with a probability: 0..n, for the hypergeometric
  // distribution max(0, n - (N - M))..min(n, M). The Poisson counts end at
  // n, as the Poisson methods' upper sums do.
  T_Bereik drager{0, 0};
};

// The distribution of method Meth for the record's values.
T_Verdeling VerdelingVan(const T_Berekening& B, T_Meth Meth);
inline T_Verdeling VerdelingVan(const T_Berekening& B) { return VerdelingVan(B, B.Meth); }

// The most likely count inside drager: the library's Modus, for the Poisson
// distribution at most n.
Longint Top(const T_Verdeling& V);
