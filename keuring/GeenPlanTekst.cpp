#include <string>

#include "keuring/Keuring.h"

std::string GeenPlanTekst(const T_Ontwerp& O) {
  if (!O.geen) return {};
  switch (*O.geen) {
    case T_GeenPlan::AQLNietKleiner: return "geen plan: de AQL is niet kleiner dan de LTPD";
    case T_GeenPlan::ZelfdeD:
      return "geen plan: bij deze N geven AQL en LTPD hetzelfde aantal defecten in de partij (D "
             "= " +
             std::to_string(O.DAQL) + ")";
    case T_GeenPlan::BereikOp:
      return "geen plan: geen n tot " + std::to_string(O.NMax) + " haalt beide risico's";
    case T_GeenPlan::Gestopt:
      return "Zoeken gestopt bij n = " + std::to_string(O.gestopt.bij) + " van " +
             std::to_string(O.gestopt.tot) + ": tot daar haalt geen n beide risico's";
  }
  return {};
}
