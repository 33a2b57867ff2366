// P for a relation by each method's own definition, in 50 digits: the
// independent reference for the answers of "Grens zoeken".
#pragma once

#include <boost/math/special_functions/erf.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "base/KVTTypes.h"
#include "core/T_Codes.h"

namespace ref {

using Hoog = boost::multiprecision::cpp_bin_float_50;

// C(n, i), exact in 50 digits for the sizes used here.
inline Hoog Over(Longint n, Longint i) {
  if (i < 0 || i > n) return 0;
  Hoog c = 1;
  for (Longint j = 1; j <= i; ++j) c = c * (n - i + j) / j;
  return c;
}

struct Bereik {
  Longint lo, hi;
};

// Lower sums from 0, upper sums to n.
inline Bereik BereikVan(T_Oper Oper, Longint n, Longint k) {
  switch (Oper) {
    case id_LT: return {0, k - 1};
    case id_LE: return {0, k};
    case id_GE: return {k, n};
    default: return {k + 1, n};
  }
}

inline Hoog Phi(const Hoog& z) { return boost::math::erfc(-z / sqrt(Hoog(2))) / 2; }

// Meth id_BinomiaalFormule .. id_Hypergeometrisch with M = round(N p), a tie to the even one.
inline Hoog Kans(T_Meth Meth, T_Oper Oper, Longint n, Longint k, Longint N, Extended pExt) {
  const Hoog p = Hoog(pExt);
  const Bereik b = BereikVan(Oper, n, k);
  Hoog som = 0;
  switch (Meth) {
    case id_BinomiaalFormule:
      for (Longint i = b.lo; i <= b.hi; ++i) som += Over(n, i) * pow(p, i) * pow(1 - p, n - i);
      return som;
    case id_PoissonFormule: {
      const Hoog lambda = n * p;
      Hoog term = exp(-lambda);
      for (Longint i = 0; i <= b.hi; ++i) {
        if (i > 0) term = term * lambda / i;
        if (i >= b.lo) som += term;
      }
      return som;
    }
    case id_Hypergeometrisch: {
      const Hoog Mh = N * p;
      Longint M = static_cast<Longint>(floor(Mh));
      const Hoog rest = Mh - M;
      if (rest > Hoog(0.5) || (rest == Hoog(0.5) && M % 2 == 1)) ++M;
      for (Longint i = b.lo; i <= b.hi; ++i) som += Over(M, i) * Over(N - M, n - i);
      return som / Over(N, n);
    }
    default: {
      const Hoog mu = n * p;
      const Hoog sigma = Meth == id_BinomiaalNormaal ? sqrt(mu * (1 - p)) : sqrt(mu);
      const auto F = [&](const Hoog& x) {
        if (sigma == 0) return Hoog(x > mu ? 1 : 0);
        return Phi((x - mu) / sigma);
      };
      switch (Oper) {
        case id_LT: return F(Hoog(k) - Hoog(0.5));
        case id_LE: return F(Hoog(k) + Hoog(0.5));
        case id_GE: return 1 - F(Hoog(k) - Hoog(0.5));
        default: return 1 - F(Hoog(k) + Hoog(0.5));
      }
    }
  }
}

}  // namespace ref
