#include "core/T_MainWindow.h"
#include "methods/MethodeParameters.h"
#include "methods/NormaalRelatie.h"

// The Poisson distribution with lambda = n p approximated by the normal
// distribution with mean lambda and standard deviation sqrt(lambda).
void T_MainWindow::PoissonNormaal() {
  Meth = id_PoissonNormaal;
  const T_MuSigma m = PoissonMuSigma(n, p);
  kans = NormaalRelatie(Oper, k, m.sigma, m.mu);
}
