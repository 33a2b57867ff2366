#include <cmath>

#include "core/T_MainWindow.h"
#include "methods/NormaalRelatie.h"

// The binomial distribution approximated by the normal distribution with
// mean n p and standard deviation sqrt(n p (1 - p)).
void T_MainWindow::BinomiaalNormaal() {
  Meth = id_BinomiaalNormaal;
  const Extended mu = Extended(n) * p;
  const Extended sigma = std::sqrt(mu * (1.0L - p));
  kans = NormaalRelatie(Oper, k, sigma, mu);
}
