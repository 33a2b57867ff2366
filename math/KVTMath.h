// KVTMath: the distribution library. Stateless functions on counts and
// probabilities; arguments in the order the callers use them.
//
// What the functions accept: counts Npop, n, M >= 0 with n <= Npop and
// M <= Npop; probabilities 0 <= p <= 1 (-0 included); a finite mean
// lambda >= 0; a finite sigma >= 0 and mu, and an x that is not NaN (it may
// be infinite). A call outside that (a NaN included) is a programming error:
// each function checks its arguments at its door in every build and stops
// the program (ProgrammingError); the internal kernels check nothing. A
// count k and a range k1..k2 may be any: counts outside the support have
// probability 0, and k1 > k2 is the empty range (the callers pass
// 0 <= k <= n and the ranges 0..k-1, 0..k, k..n, k+1..n).
//
// Accuracy, for the n up to 99999 and lambda = n p up to 99999 the callers
// pass: every result lies in 0..1 (never -0). The binomial, Poisson and
// hypergeometric functions are correct to 1e-14 relative where the result
// is a normal Extended number (the largest error found against 50-digit
// references is 3.7e-15); below LDBL_MIN to about 3e-15 relative plus the
// rounding of the subnormal format, half a unit of 2^-16445, so a value
// under 2^-16446 comes out as 0. Normaal is an approximation (Abramowitz
// and Stegun 26.2.17): its error is absolute, below 7.5e-8 (7.45e-8 the
// largest found), so its small tails are not correct relatively.
#pragma once

#include "base/KVTTypes.h"

// P(X = k), X binomial with n trials and success probability p.
Extended Binomiaal(Longint n, Longint k, Extended p);
// P(k1 <= X <= k2) for the same X; 0 when k1 > k2.
Extended BinomiaalCumulatief(Longint n, Longint k1, Longint k2, Extended p);

// P(X = k), X Poisson with mean lambda.
Extended Poisson(Extended lambda, Longint k);
// P(k1 <= X <= k2) for the same X; 0 when k1 > k2.
Extended PoissonCumulatief(Extended lambda, Longint k1, Longint k2);

// P(X = k), X the number with the property in a sample of n drawn without
// replacement from Npop elements of which M have it.
Extended HyperGeo(Longint Npop, Longint n, Longint M, Longint k);
// P(k1 <= X <= k2) for the same X; 0 when k1 > k2.
Extended HyperGeoCumulatief(Longint Npop, Longint n, Longint M, Longint k1, Longint k2);

// P(X <= x), X normal with mean mu and standard deviation sigma (a step
// from 0 to 1 at mu when sigma is 0).
Extended Normaal(Extended x, Extended sigma, Extended mu);

// ---------------------------------------------------------------------------
// A distribution as one value, for the parts of the program that show, test
// or search a whole distribution rather than ask for one probability. The
// functions below answer by the single-count and range functions above, so
// they give the same digits as those. What is here is the mathematics only:
// conventions of the program (sums that end at n, M formed from N and p) are
// the callers'.

// pi, the Extended value nearest to it, and 2 pi as the normal distribution
// and the saddle-point forms use it (the doubling is exact, so that too is
// the nearest Extended value, 6.283185307179586477).
inline constexpr Extended Pi = 3.141592653589793238462643383279503L;
inline constexpr Extended TweePi = 2 * Pi;

enum class T_Soort { Binomiaal, Poisson, HyperGeo };

// One distribution: the kind and its parameters, the others 0 (the Poisson
// distribution does not read n: a caller may keep a count of its own there).
// Made by the three functions below, which check the parameters against what
// the functions above accept; a distribution outside that stops the program
// as a programming error, in every build.
struct T_Kansverdeling {
  T_Soort soort = T_Soort::Binomiaal;
  Longint n = 0;        // binomial: trials; hypergeometric: sample size
  Extended p = 0;       // binomial: success probability
  Extended lambda = 0;  // Poisson: mean
  Longint Npop = 0;     // hypergeometric: population
  Longint M = 0;        // hypergeometric: elements of Npop with the property
};

T_Kansverdeling BinomiaalVerdeling(Longint n, Extended p);
T_Kansverdeling PoissonVerdeling(Extended lambda);
T_Kansverdeling HyperGeoVerdeling(Longint Npop, Longint n, Longint M);

// The counts lo..hi outside which every probability is 0: binomial 0..n,
// Poisson 0..MaxLongint (the counts a Longint holds), hypergeometric
// max(0, n - (Npop - M))..min(n, M). Never empty. (For p = 0 or 1 and for
// lambda = 0 all mass lies at one count of it.)
struct T_Drager {
  Longint lo, hi;
};
T_Drager Drager(const T_Kansverdeling& V);

// A most likely count, inside the support: floor((n + 1) p) for the binomial
// distribution, floor(lambda) for the Poisson distribution,
// floor((n + 1)(M + 1) / (Npop + 2)) for the hypergeometric one, each formed
// in Extended, then moved into Drager(V). Where two counts are equally likely
// it is the upper one. The terms rise up to it and fall beyond it (the three
// distributions are log-concave), so a walk by the ratios below starts here.
Longint Modus(const T_Kansverdeling& V);

// P(X = i); 0 outside the support. The same value as Binomiaal, Poisson or
// HyperGeo gives.
Extended Term(const T_Kansverdeling& V, Longint i);

// P(lo <= X <= hi); 0 when lo > hi. The same value as BinomiaalCumulatief,
// PoissonCumulatief or HyperGeoCumulatief gives.
Extended Cumulatief(const T_Kansverdeling& V, Longint lo, Longint hi);

// The ratio of consecutive terms, to build terms one from the next: from
// Term(V, i), Term(V, i + 1) is about Omhoog(i) Term(V, i), each step adding
// a rounding of a few units of the last place. Set up once per distribution
// (the binomial p / (1 - p) and (1 - p) / p are formed here).
class T_Verhoudingen {
 public:
  explicit T_Verhoudingen(const T_Kansverdeling& V);
  // P(X = i + 1) / P(X = i), for lo <= i < hi of the support; for p = 1 it
  // is 0 (and is never needed: all mass lies at n).
  Extended Omhoog(Longint i) const;
  // P(X = i - 1) / P(X = i), for lo < i <= hi of the support; for p = 0
  // and lambda = 0 it is 0 (all mass lies at 0).
  Extended Omlaag(Longint i) const;

 private:
  T_Soort soort_;
  Extended n_, r_, rTerug_;  // binomial: n, p / q and q / p
  Extended lambda_;          // Poisson
  Extended M_, vrij_;        // hypergeometric: M and Npop - M - n
};

// Inline, for the walks over many terms. The counts enter as exact Extended
// values. (The library's own sums write the same ratios per distribution, in
// forms that keep their loops in the x87 registers.)
inline Extended T_Verhoudingen::Omhoog(Longint i) const {
  const Extended x = i;
  switch (soort_) {
    case T_Soort::Binomiaal: return (n_ - x) / (x + 1) * r_;
    case T_Soort::Poisson: return lambda_ / (x + 1);
    case T_Soort::HyperGeo: return ((M_ - x) * (n_ - x)) / ((x + 1) * (vrij_ + x + 1));
  }
  return 0;
}

inline Extended T_Verhoudingen::Omlaag(Longint i) const {
  const Extended x = i;
  switch (soort_) {
    case T_Soort::Binomiaal: return x / (n_ - x + 1) * rTerug_;
    case T_Soort::Poisson: return lambda_ > 0 ? x / lambda_ : 0;
    case T_Soort::HyperGeo: return (x * (vrij_ + x)) / ((M_ - x + 1) * (n_ - x + 1));
  }
  return 0;
}

// A probability built by long products or sums, kept in 0..1: rounding can
// leave it just above 1, the exact value never is; and a zero becomes +0
// (terms and sums for p = -0 start from -0 and would keep its sign).
inline Extended AlsKans(Extended x) { return x > 1 ? 1 : x == 0 ? 0 : x; }

// The density of the normal distribution with mean mu and standard deviation
// sigma > 0 at x: exp(-z^2 / 2) / (sigma sqrt(2 pi)), z = (x - mu) / sigma.
// (Mind the order: mu before sigma, unlike Normaal.)
Extended NormaleDichtheid(Extended x, Extended mu, Extended sigma);
