#include "base/Checked.h"
#include "core/T_MainWindow.h"

namespace {

// 0.1 as the Extended value nearest to one tenth: p = 0.1 read from the
// form is not below it.
constexpr Extended C_EenTiende = 0.1L;

}  // namespace

// Picks a method by rules of thumb and runs it; the method records its own
// code in Meth, which is how the choice becomes visible.
void T_MainWindow::ZoekMethode() {
  // Dependent draws from a small population.
  if (!OptOnafh && CheckedMul(10, n) > Npop) {
    HyperGeometrisch();
    return;
  }
  // The Poisson side: a large sample with a small p.
  if (n > 10 && p < C_EenTiende) {
    if (Extended(n) * p > 10.0L)
      PoissonNormaal();
    else
      BinomiaalFormule();
    return;
  }
  // The binomial side: n large enough for the smaller of p and 1 - p. A
  // threshold beyond the Extended range overflows to infinity, which counts
  // as greater than every n.
  const Extended q = p <= 0.5L ? p : 1.0L - p;
  if (q == 0.0L) {
    BinomiaalFormule();
    return;
  }
  const Extended drempel = (1.0L - q) * 9.0L / q;
  if (drempel <= Extended(n))
    BinomiaalNormaal();
  else
    BinomiaalFormule();
}
