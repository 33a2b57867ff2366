// A 50-digit reference for the distribution library: terms from log-gamma,
// sums by the exact ratio of consecutive terms, in a format whose exponent
// range has no practical end, so deep tails and the subnormal range of
// Extended are reached without underflow.
#pragma once

#include <algorithm>
#include <vector>

#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "base/KVTTypes.h"

namespace hoog {

using Getal = boost::multiprecision::cpp_bin_float_50;

inline Getal LogFac(Longint k) { return boost::math::lgamma(Getal(k) + 1); }
inline Getal LogOver(Longint n, Longint k) { return LogFac(n) - LogFac(k) - LogFac(n - k); }

// One of the three distributions: the log of a term, the exact ratio from
// term i to term i + 1, the support and the most likely count.
struct Verdeling {
  virtual ~Verdeling() = default;
  virtual Getal LogTerm(Longint i) const = 0;
  virtual Getal Verhouding(Longint i) const = 0;  // term(i + 1) / term(i)
  Longint lo = 0, hi = 0, top = 0;
};

struct Binomiaal : Verdeling {
  Longint n;
  Getal p;
  Binomiaal(Longint n_, Extended p_) : n(n_), p(p_) {
    hi = n;
    top = std::min<Longint>(n, static_cast<Longint>(floor((Getal(n) + 1) * p)));
  }
  Getal LogTerm(Longint i) const override {
    return LogOver(n, i) + (i ? i * log(p) : Getal(0)) + (n - i ? (n - i) * log1p(-p) : Getal(0));
  }
  Getal Verhouding(Longint i) const override { return Getal(n - i) / (i + 1) * p / (1 - p); }
};

struct Poisson : Verdeling {
  Getal lambda;
  explicit Poisson(Extended l) : lambda(l) {
    hi = 2000000;
    top = static_cast<Longint>(floor(lambda));
  }
  Getal LogTerm(Longint i) const override {
    return (i ? i * log(lambda) : Getal(0)) - lambda - LogFac(i);
  }
  Getal Verhouding(Longint i) const override { return lambda / (i + 1); }
};

struct HyperGeo : Verdeling {
  Longint N, n, M;
  HyperGeo(Longint N_, Longint n_, Longint M_) : N(N_), n(n_), M(M_) {
    lo = std::max(0, n - (N - M));
    hi = std::min(n, M);
    top = std::clamp(static_cast<Longint>((static_cast<long long>(n) + 1) * (M + 1) / (N + 2)), lo,
                     hi);
  }
  Getal LogTerm(Longint i) const override {
    return LogOver(M, i) + LogOver(N - M, n - i) - LogOver(N, n);
  }
  Getal Verhouding(Longint i) const override {
    return Getal(M - i) * (n - i) / (Getal(i + 1) * (N - M - n + i + 1));
  }
};

// P(k1 <= X <= k2): from the largest term of the range outwards, where the
// terms fall, until the rest is below 10^-40 of the sum.
inline Getal Kans(const Verdeling& v, Longint k1, Longint k2) {
  k1 = std::max(k1, v.lo);
  k2 = std::min(k2, v.hi);
  if (k1 > k2) return 0;
  const Longint j = std::clamp(v.top, k1, k2);
  const Getal tj = exp(v.LogTerm(j));
  Getal s = tj;
  const Getal klein("1e-40");
  Getal t = tj;
  for (Longint i = j; i < k2; ++i) {
    const Getal f = v.Verhouding(i);
    t *= f;
    s += t;
    if (f < 1 && t / (1 - f) < klein * s) break;
  }
  t = tj;
  for (Longint i = j; i > k1; --i) {
    const Getal f = 1 / v.Verhouding(i - 1);
    t *= f;
    s += t;
    if (f < 1 && t / (1 - f) < klein * s) break;
  }
  return s;
}

// Every term from `van` to `tot` (clamped to the support), built from the
// most likely count outwards by the exact ratios, and their running sums:
// for many ranges of one distribution near its centre, where the terms
// outside van..tot are far below 10^-40.
struct Tabel {
  Longint van = 0;
  std::vector<Getal> cum;  // cum[i - van] = sum of the terms van..i

  Tabel(const Verdeling& v, Longint van_, Longint tot) {
    van = std::max(van_, v.lo);
    tot = std::min(tot, v.hi);
    const Longint j = std::clamp(v.top, van, tot);
    std::vector<Getal> t(static_cast<std::size_t>(tot - van + 1));
    t[static_cast<std::size_t>(j - van)] = exp(v.LogTerm(j));
    for (Longint i = j; i < tot; ++i)
      t[static_cast<std::size_t>(i + 1 - van)] =
          t[static_cast<std::size_t>(i - van)] * v.Verhouding(i);
    for (Longint i = j; i > van; --i)
      t[static_cast<std::size_t>(i - 1 - van)] =
          t[static_cast<std::size_t>(i - van)] / v.Verhouding(i - 1);
    cum.resize(t.size());
    Getal s = 0;
    for (std::size_t i = 0; i < t.size(); ++i) cum[i] = s += t[i];
  }
  // P(k1 <= X <= k2), the terms outside the table counted as 0.
  Getal Kans(Longint k1, Longint k2) const {
    const Longint tot = van + static_cast<Longint>(cum.size()) - 1;
    k1 = std::max(k1, van);
    k2 = std::min(k2, tot);
    if (k1 > k2) return 0;
    return cum[static_cast<std::size_t>(k2 - van)] -
           (k1 > van ? cum[static_cast<std::size_t>(k1 - 1 - van)] : Getal(0));
  }
};

// The agreement the library holds: 1e-14 relative, and below LDBL_MIN at
// least to `eenheden` units of 2^-16445. (Just below LDBL_MIN a unit is about
// 1e-19 of the value; the terms there come from the exponential of a
// logarithm near -11400, good to about 1e-15 relative, so there the relative
// bound is the one that holds.)
inline bool Klopt(Extended ours, const Getal& ref, int eenheden = 4) {
  const Getal fout = abs(Getal(ours) - ref);
  return fout <= Getal("1e-14") * ref ||
         fout <= eenheden * Getal(std::numeric_limits<Extended>::denorm_min());
}

}  // namespace hoog
