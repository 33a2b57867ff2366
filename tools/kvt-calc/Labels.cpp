#include "tools/kvt-calc/Labels.h"

// TEMPORARY: the button texts of DLG_MAINWIN, until the dialog resource is
// available as data; then they are taken from there.
namespace {

const char* ControlText(int Id) {
  switch (Id) {
    case id_LT: return "P(x  <  k)";
    case id_LE: return "P(x <= k)";
    case id_EQ: return "P(x  =  k)";
    case id_GE: return "P(x >= k)";
    case id_GT: return "P(x  >  k)";
    case id_BinomiaalFormule: return "Binomiale verdeling, formule";
    case id_BinomiaalNormaal: return "Binomiale verdeling, normaal benaderd";
    case id_PoissonFormule: return "Poisson verdeling, formule";
    case id_PoissonNormaal: return "Poisson verdeling, normaal benaderd";
    case id_Hypergeometrisch: return "Hypergeometrische verdeling";
    default: return "";
  }
}

}  // namespace

const char* RelatieLabel(T_Oper Code) { return ControlText(Code); }
const char* MethodeLabel(T_Meth Code) { return ControlText(Code); }
