// One term of a distribution, by the straight formula where that is cheap and
// stays inside the Extended range, by the saddle-point form elsewhere.
#pragma once

#include "base/KVTTypes.h"

struct Term {
  Extended waarde;
  // True when the straight formula gave the value with every intermediate a
  // normal Extended number (or an exact zero).
  bool recht;
};

// Most loop steps of the straight formula for one term (about 7 us here).
inline constexpr Longint MaxRechteStappen = 1000;
// Most loop steps of the straight hypergeometric formula (three
// coefficients per term), also for a whole cumulative sum.
inline constexpr Longint MaxHyperGeoStappen = 1500;
// Most terms a cumulative sum may climb from its first term towards the
// largest one, as the straight formula does, before it starts at the largest.
inline constexpr Longint MaxKlim = 3000;

// The loop steps of BinomiaalCoefficient(n, k).
inline Longint CoefficientStappen(Longint n, Longint k) {
  if (k < 0 || k > n) return 0;
  return k < n - k ? k : n - k;
}

// The counts a sample of n from Npop with M marked can hold: lo..hi.
struct Drager {
  Longint lo, hi;
};
inline Drager HyperGeoDrager(Longint Npop, Longint n, Longint M) {
  const Longint zonder = Npop - M;
  return {n > zonder ? n - zonder : 0, n < M ? n : M};
}

// The loop steps of the straight hypergeometric formula for term k.
Longint HyperGeoStappen(Longint Npop, Longint n, Longint M, Longint k);

// Rounding in long products and sums can leave a probability just above 1;
// the exact value never is.
inline Extended AlsKans(Extended x) { return x > 1 ? 1 : x; }

Term BinomiaalTerm(Longint n, Longint k, Extended p);
Term PoissonTerm(Extended lambda, Longint k);
Term HyperGeoTerm(Longint Npop, Longint n, Longint M, Longint k);
