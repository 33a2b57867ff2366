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
