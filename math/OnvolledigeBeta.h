// Binomial tails by the regularized incomplete beta function: Boost.Math's
// ibeta and ibetac (the method of A. R. DiDonato and A. H. Morris, "Algorithm
// 708: significant digit computation of the incomplete beta function
// ratios", ACM TOMS 18, 1992), cheaper than the sum for long tails.
#pragma once

#include "base/KVTTypes.h"

// P(X <= k) = I_(1-p)(n - k, k + 1) for 0 <= k < n, 0 < p < 1.
Extended BinomiaalTotEnMet(Longint n, Longint k, Extended p);
// P(X >= k) = I_p(k, n - k + 1) for 0 < k <= n, 0 < p < 1.
Extended BinomiaalVanaf(Longint n, Longint k, Extended p);
