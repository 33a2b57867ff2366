#include "core/T_MainWindow.h"
#include "methods/MethodeParameters.h"
#include "methods/NormaalRelatie.h"

// The binomial distribution approximated by the normal distribution with
// mean n p and standard deviation sqrt(n p (1 - p)).
void T_MainWindow::BinomiaalNormaal() {
  Meth = id_BinomiaalNormaal;
  const T_MuSigma m = BinomiaalMuSigma(n, p);
  kans = NormaalRelatie(Oper, k, m.sigma, m.mu);
}
