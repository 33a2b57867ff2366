#include <cmath>

#include "core/T_MainWindow.h"
#include "methods/NormaalRelatie.h"

// The Poisson distribution with lambda = n p approximated by the normal
// distribution with mean lambda and standard deviation sqrt(lambda).
void T_MainWindow::PoissonNormaal() {
  Meth = id_PoissonNormaal;
  const Extended mu = Extended(n) * p;
  const Extended sigma = std::sqrt(mu);
  kans = NormaalRelatie(Oper, k, sigma, mu);
}
