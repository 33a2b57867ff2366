#include "interval/Interval.h"

const char* IntervalNaam(T_IntervalSoort S) {
  switch (S) {
    case T_IntervalSoort::ClopperPearson: return "clopper-pearson";
    case T_IntervalSoort::Wald: return "wald";
    case T_IntervalSoort::WaldZ2: return "wald-z2";
    case T_IntervalSoort::Wilson: return "wilson";
    case T_IntervalSoort::AgrestiCoull: return "agresti-coull";
    case T_IntervalSoort::Garwood: return "garwood";
    case T_IntervalSoort::PoissonNormaal: return "poisson-normaal";
    case T_IntervalSoort::Hypergeometrisch: return "hypergeometrisch";
    case T_IntervalSoort::HypergeometrischWald: return "hypergeometrisch-wald";
  }
  return "";
}

const char* IntervalTitel(T_IntervalSoort S) {
  switch (S) {
    case T_IntervalSoort::ClopperPearson: return "Clopper-Pearson (binomiaal, exact)";
    case T_IntervalSoort::Wald: return "Wald (binomiaal, normaal benaderd)";
    case T_IntervalSoort::WaldZ2: return "Schoolregel (z = 2)";
    case T_IntervalSoort::Wilson: return "Wilson";
    case T_IntervalSoort::AgrestiCoull: return "Agresti-Coull";
    case T_IntervalSoort::Garwood: return "Garwood (Poisson, exact)";
    case T_IntervalSoort::PoissonNormaal: return "Poisson, normaal benaderd";
    case T_IntervalSoort::Hypergeometrisch: return "Hypergeometrisch (exact)";
    case T_IntervalSoort::HypergeometrischWald: return "Wald met eindige populatie";
  }
  return "";
}
