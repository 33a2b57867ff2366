#include "core/KiesMethode.h"

#include <cmath>

#include "base/Checked.h"
#include "base/ExtendedMath.h"

namespace {

// 0.1 as the Extended value nearest to one tenth: p = 0.1 read from the
// form is not below it.
constexpr Extended C_EenTiende = 0.1L;

}  // namespace

T_Keuze KiesMethode(bool OptOnafh, Longint n, Longint Npop, Extended p) {
  T_Keuze c{};
  // Dependent draws from a small population.
  if (!OptOnafh) {
    c.TienN = CheckedMul(10, n);
    if (c.TienN > Npop) {
      c.Meth = id_Hypergeometrisch;
      c.Regel = T_Regel::KleinePopulatie;
      return c;
    }
  }
  // The Poisson side: a large sample with a small p.
  if (n > 10 && p < C_EenTiende) {
    c.np = Extended(n) * p;
    const bool groot = c.np > 10.0L;
    c.Meth = groot ? id_PoissonNormaal : id_BinomiaalFormule;
    c.Regel = groot ? T_Regel::PoissonNormaal : T_Regel::PoissonKleinGemiddelde;
    return c;
  }
  // The binomial side: n large enough for the smaller of p and 1 - p. A
  // threshold beyond the Extended range overflows to infinity, which counts
  // as greater than every n.
  c.q = p <= 0.5L ? p : 1.0L - p;
  if (c.q == 0.0L) {
    c.Meth = id_BinomiaalFormule;
    c.Regel = T_Regel::GeenSpreiding;
    return c;
  }
  c.drempel = (1.0L - c.q) * 9.0L / c.q;
  c.drempelBuitenBereik = !ext::isfinite(c.drempel);
  const bool normaal = c.drempel <= Extended(n);
  c.Meth = normaal ? id_BinomiaalNormaal : id_BinomiaalFormule;
  c.Regel = normaal ? T_Regel::BinomiaalNormaal : T_Regel::BinomiaalFormule;
  return c;
}
