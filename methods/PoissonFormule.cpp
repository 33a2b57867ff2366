#include "core/T_MainWindow.h"
#include "math/KVTMath.h"
#include "methods/MethodeParameters.h"
#include "methods/Relatie.h"

// The binomial distribution approximated by the Poisson distribution with
// lambda = n p; the upper sums end at n, the largest count a sample holds.
void T_MainWindow::PoissonFormule() {
  Meth = id_PoissonFormule;
  const Extended lambda = PoissonLambda(n, p);
  kans = KansVoorRelatie(
      Oper, k, n, [lambda](Longint lo, Longint hi) { return PoissonCumulatief(lambda, lo, hi); },
      [lambda](Longint x) { return Poisson(lambda, x); });
}
