// One term of a distribution, by the straight formula where that is cheap and
// stays inside the Extended range, by the saddle-point form elsewhere.
#pragma once

#include "base/KVTTypes.h"
#include "math/KVTMath.h"

struct BerekendeTerm {
  Extended waarde;
  // True when the straight formula gave the value with every intermediate a
  // normal Extended number (or an exact zero).
  bool recht;
};

// The thresholds below were tuned for speed (the costs that set them are in
// bench/RESULTS.md), but they also choose which formula computes a term or a
// sum: the straight formula, the saddle-point form, a sum in the straight
// formula's order or one from the largest term. Those agree to the accuracy
// KVTMath.h states, not bit for bit, so changing a threshold changes last
// digits of some results, and the tests that compare digits exactly
// (tests/math, tests/verdeling) must then be looked at again.

// Most loop steps of the straight formula for one term; beyond it the
// saddle-point form.
inline constexpr Longint MaxRechteStappen = 64;
// Most loop steps of the straight hypergeometric formula for one term (three
// coefficients), and for a whole cumulative sum added term by term.
inline constexpr Longint MaxHyperGeoStappen = 300;
inline constexpr Longint MaxHyperGeoSomStappen = 400;
// Most loop steps of the straight formula for a term that starts a sum from
// the largest term: beyond that the saddle-point form is cheaper.
inline constexpr Longint MaxStartStappen = 50;
// Most terms a cumulative sum may climb from its first term towards the
// largest one, as the straight formula does, before it starts at the largest.
inline constexpr Longint MaxKlim = 3000;
// Most cost (in terms of the sum, a straight-formula loop step counted as
// three) of a cumulative sum in the order of the straight formula; longer
// sums start at the largest term.
inline constexpr Longint MaxKleineSom = 150;

// The loop steps of BinomiaalCoefficient(n, k).
inline Longint CoefficientStappen(Longint n, Longint k) {
  if (k < 0 || k > n) return 0;
  return k < n - k ? k : n - k;
}

// The counts a sample of n from Npop with M marked can hold: lo..hi.
inline T_Drager HyperGeoDrager(Longint Npop, Longint n, Longint M) {
  const Longint zonder = Npop - M;
  return {n > zonder ? n - zonder : 0, n < M ? n : M};
}

// The most likely counts as Modus gives them, inline for the sums. The
// quotients are >= 0, so inside the support the cast is the floor (and
// cheaper than std::floor on the x87, which switches the rounding twice).
inline Longint ModusIn(Extended t, T_Drager d) {
  if (!(t >= d.lo)) return d.lo;
  if (t >= d.hi) return d.hi;
  return static_cast<Longint>(t);
}
inline Longint BinomiaalModus(Longint n, Extended p) {
  return ModusIn((Extended(n) + 1) * p, {0, n});
}
inline Longint PoissonModus(Extended lambda) { return ModusIn(lambda, {0, MaxLongint}); }
inline Longint HyperGeoModus(Longint Npop, Longint n, Longint M) {
  return ModusIn((Extended(n) + 1) * (Extended(M) + 1) / (Extended(Npop) + 2),
                 HyperGeoDrager(Npop, n, M));
}

// The loop steps of the straight hypergeometric formula for term k.
Longint HyperGeoStappen(Longint Npop, Longint n, Longint M, Longint k);

// A term by the straight formula where that takes at most maxStappen loop
// steps and stays in range, by the saddle-point form elsewhere.
BerekendeTerm BinomiaalTerm(Longint n, Longint k, Extended p,
                            Longint maxStappen = MaxRechteStappen);
BerekendeTerm PoissonTerm(Extended lambda, Longint k, Longint maxStappen = MaxRechteStappen);
BerekendeTerm HyperGeoTerm(Longint Npop, Longint n, Longint M, Longint k,
                           Longint maxStappen = MaxHyperGeoStappen);

// The natural logarithm of a term by the saddle-point form, -inf for an
// exact zero: for terms far below the Extended range.
Extended BinomiaalLogTerm(Longint n, Longint k, Extended p);
Extended PoissonLogTerm(Extended lambda, Longint k);
Extended HyperGeoLogTerm(Longint Npop, Longint n, Longint M, Longint k);
