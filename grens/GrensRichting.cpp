#include "grens/GrensRichting.h"

// Unknown k (n fixed): the lower sums and F(k -/+ 0.5) gain as k grows,
// the upper sums (ending at n) and 1 - F(k -/+ 0.5) lose; every method.
//
// Unknown n (k fixed): one more element drawn can only raise the count,
// with or without replacement (M = round(N p) stays fixed while n varies),
// so the binomial and hypergeometric P(x <= k) and P(x < k) fall with n
// and the upper sums, which end at n and so hold the whole upper tail,
// rise. The Poisson lower sums fall as lambda = n p grows.
//
// The normal approximations: F(c) with c = k + 0.5 or k - 0.5 at
// z = (c - n p) / sqrt(n p (1 - p)) = c / sqrt(n p q) - sqrt(n p / q)
// (Poisson: c / sqrt(n p) - sqrt(n p)). For c > 0 both terms fall with n,
// and at n = 0 (sigma = 0) F(0.5) is 1, above every later value. For
// c = -0.5 (k = 0 with "<" or ">=") z rises up to n = 0.5 / p and falls
// after: not monotone, unless sigma stays 0 (p = 0; p = 1 binomial).
//
// The Poisson upper sums end at n: P(k <= X <= n) with X Poisson(n p).
// From n to n + 1 it changes by [F'(n + 1) - F(n)] - [F'(k - 1) - F(k - 1)]
// (F' at lambda + p). The second bracket is <= 0. With X + Y for X' (Y
// Poisson(p)), the first is P(X = n + 1) e^-p - sum_i P(X = n - i)
// P(Y >= i + 2) >= P(X = n) p [n / (n + 1) e^-p - (e - 2) p], since
// P(X = j - 1) <= P(X = j) / p for j <= n and P(Y >= m) <= p^m / m!.
// For n >= 1 and p <= 0.4 that is >= P(X = n) p (0.335 - 0.288) > 0. The
// step from n = 0 only occurs for k = 0: for ">" it starts at the empty
// sum 0, for ">=" at P = 1 and falls to n = 1 (not monotone). For p near 1
// the sum rises, then falls towards 1/2; between p = 0.4 and there this
// bound proves nothing, so those p are refused as not known to be monotone.
std::optional<T_Richting> Richting(T_Meth Meth, T_Oper Oper, T_Onbekend Onbekend, Longint k,
                                   Extended p) {
  if (Oper == id_EQ) return std::nullopt;
  const bool onder = Oper == id_LT || Oper == id_LE;
  if (Onbekend == T_Onbekend::k) return onder ? T_Richting::Stijgend : T_Richting::Dalend;

  const bool minHalf = k == 0 && (Oper == id_LT || Oper == id_GE);
  switch (Meth) {
    case id_BinomiaalNormaal:
      if (minHalf && p > 0 && p < 1) return std::nullopt;
      break;
    case id_PoissonNormaal:
      if (minHalf && p > 0) return std::nullopt;
      break;
    case id_PoissonFormule:
      if (!onder && (p > 0.4L || (Oper == id_GE && k == 0 && p > 0))) return std::nullopt;
      break;
    default: break;
  }
  return onder ? T_Richting::Dalend : T_Richting::Stijgend;
}
