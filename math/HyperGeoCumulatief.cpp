#include <cmath>

#include "base/ExtendedMath.h"
#include "math/Domein.h"
#include "math/KVTMath.h"
#include "math/Som.h"
#include "math/Termen.h"

namespace {

// The hypergeometric distribution as Som takes it.
struct HyperGeoSom {
  Longint Npop, n, M;
  Extended nn, mm, vrij;  // vrij = counts without, minus n
  Longint lo, hi, top;
  Extended sd;

  HyperGeoSom(Longint Npop_, Longint n_, Longint M_) : Npop(Npop_), n(n_), M(M_) {
    nn = n;
    mm = M;
    vrij = static_cast<Extended>(Npop) - M - n;
    const T_Drager d = HyperGeoDrager(Npop, n, M);
    lo = d.lo;
    hi = d.hi;
    top = HyperGeoModus(Npop, n, M);
    const Extended N = Npop, f = mm / N;
    sd = Npop > 1 ? ext::sqrt(nn * f * (1 - f) * (N - nn) / (N - 1)) : 0;
  }
  Longint rechteStappen(Longint i) const {
    const Longint s = HyperGeoStappen(Npop, n, M, i);
    return s <= MaxHyperGeoStappen ? s : 0;
  }
  bool verdelingsfunctie(Longint, Longint, Extended&) const { return false; }
  BerekendeTerm term(Longint i) const { return HyperGeoTerm(Npop, n, M, i); }
  BerekendeTerm startTerm(Longint i) const { return HyperGeoTerm(Npop, n, M, i, MaxStartStappen); }
  Extended logTerm(Longint i) const { return HyperGeoLogTerm(Npop, n, M, i); }
  Extended omhoog(Longint i) const {
    const Extended x = i;
    return ((mm - x) * (nn - x)) / ((x + 1) * (vrij + x + 1));
  }
  // The factor (x + a1)(x + a2) / ((b1 - x)(b2 - x)) with x stepping by 1
  // (upwards with the signs turned round): one running value, the other
  // counts exact as doubles, so that the loop keeps its values in the x87
  // registers.
  struct Reeks {
    Extended x;
    double a1, a2, b1, b2;
    Extended operator()() {
      const Extended f = ((x + a1) * (x + a2)) / ((b1 - x) * (b2 - x));
      x = x - 1;
      return f;
    }
  };
  Reeks omhoogReeks(Longint i) const {
    // (M - i)(n - i) / ((i + 1)(vrij + i + 1)) with x = -i.
    return {-static_cast<Extended>(i), static_cast<double>(M), static_cast<double>(n), 1,
            static_cast<double>(vrij) + 1};
  }
  Reeks omlaagReeks(Longint i) const {
    // i (vrij + i) / ((M - i + 1)(n - i + 1)) with x = i.
    return {static_cast<Extended>(i), 0, static_cast<double>(vrij), static_cast<double>(M) + 1,
            static_cast<double>(n) + 1};
  }
  Extended omlaag(Longint i) const {
    const Extended x = i;
    return (x * (vrij + x)) / ((mm - x + 1) * (nn - x + 1));
  }
};

}  // namespace

Extended HyperGeoCumulatief(Longint Npop, Longint n, Longint M, Longint k1, Longint k2) {
  RequireHyperGeo("HyperGeoCumulatief", Npop, n, M);
  if (k1 > k2) return 0;

  // Where every term of the range is cheap, add them as they come, each
  // computed afresh with its three coefficients.
  Longint stappen = 0;
  for (Longint i = k1; stappen <= MaxHyperGeoSomStappen; ++i) {
    stappen += 1 + HyperGeoStappen(Npop, n, M, i);
    if (i == k2) break;
  }
  if (stappen <= MaxHyperGeoSomStappen) {
    Extended s = 0;
    for (Longint i = k1;; ++i) {
      s = HyperGeo(Npop, n, M, i) + s;
      if (i == k2) return AlsKans(s);
    }
  }

  // Elsewhere: from the largest term outwards, by the ratio of consecutive
  // terms, over the counts that are possible.
  return AlsKans(Som(HyperGeoSom(Npop, n, M), k1, k2));
}
