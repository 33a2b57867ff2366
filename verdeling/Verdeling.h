// The exact distribution a method stands for: Binomial(n, p) for the two
// binomial methods, Poisson(lambda = n p) for the two Poisson methods,
// Hypergeometric(N, n, M) for the hypergeometric one, with the parameters
// formed as the methods form them.
#pragma once

#include "base/KVTTypes.h"
#include "core/Berekening.h"
#include "core/T_Codes.h"
#include "methods/Relatie.h"

enum class T_Soort { Binomiaal, Poisson, HyperGeo };

struct T_Verdeling {
  T_Soort soort = T_Soort::Binomiaal;
  Longint n = 0;        // sample size: the largest count a sample holds
  Extended p = 0;       // binomial
  Extended lambda = 0;  // Poisson
  Longint Npop = 0;     // hypergeometric
  Longint M = 0;        // hypergeometric: elements with the property
  // The counts with a probability: 0..n, for the hypergeometric
  // distribution max(0, n - (N - M))..min(n, M). The Poisson counts end at
  // n, as the Poisson methods' upper sums do.
  T_Bereik drager{0, 0};
};

// The distribution of method Meth for the record's values.
T_Verdeling VerdelingVan(const T_Berekening& B, T_Meth Meth);
inline T_Verdeling VerdelingVan(const T_Berekening& B) { return VerdelingVan(B, B.Meth); }

// P(lo <= x <= hi) by one call of the distribution library; 0 when empty.
Extended Cumulatief(const T_Verdeling& V, Longint lo, Longint hi);

// The most likely count, inside the support.
Longint Top(const T_Verdeling& V);
