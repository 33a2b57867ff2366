// KVTMath: the distribution library. Stateless functions on counts and
// probabilities; arguments in the order the callers use them.
//
// What the functions accept (checked by assertions in debug builds; the
// internal kernels check nothing): counts n, Npop, M >= 0 with n <= Npop and
// M <= Npop; probabilities 0 <= p <= 1 (-0 included); a mean lambda >= 0;
// sigma >= 0. A count k and a range k1..k2 may be any: counts outside the
// support have probability 0, and k1 > k2 is the empty range (the callers
// pass 0 <= k <= n and the ranges 0..k-1, 0..k, k..n, k+1..n). The callers
// pass n up to 99999 and lambda = n p up to 99999; every result then lies in
// 0..1 (never -0) and is correct to about 1e-14 relative where it is a normal
// Extended number, to a few units of 2^-16445 below.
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
