// KVTMath: the distribution library. Stateless functions on counts and
// probabilities; arguments in the order the callers use them.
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
