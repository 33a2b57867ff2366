#include "form/DlgLimits.h"
#include "keuring/Aanvaarding.h"
#include "keuring/Keuring.h"

T_Ontwerp OntwerpPlan(const T_Partij& L, const T_Eisen& E) {
  T_Ontwerp O;
  O.NMax = L.Npop > 0 && L.Npop < C_Max_n ? L.Npop : C_Max_n;
  if (E.AQL >= E.LTPD) {
    O.geen = T_GeenPlan::AQLNietKleiner;
    return O;
  }
  if (IsGeisoleerdePartij(L.Meth)) {
    O.DAQL = DefectenIn(L.Npop, E.AQL);
    O.DLTPD = DefectenIn(L.Npop, E.LTPD);
    // The lot holds the same D at both qualities: no sample tells them apart.
    if (O.DAQL == O.DLTPD) {
      O.geen = T_GeenPlan::ZelfdeD;
      return O;
    }
  }
  std::optional<T_Gestopt> gestopt;
  const std::optional<T_Aanvaardingsregel> r = ZoekAanvaardingsregel(
      T_Model{L.Meth, 0, L.Npop, E.AQL}, E.alfa, E.LTPD, E.beta, O.NMax, true, &gestopt);
  if (gestopt) {
    O.geen = T_GeenPlan::Gestopt;
    O.gestopt = *gestopt;
    return O;
  }
  if (!r) {
    O.geen = T_GeenPlan::BereikOp;
    return O;
  }
  O.Plan = T_Plan{r->n, r->c};
  O.PaAQL = Aanvaardingskans(L, O.Plan, E.AQL);
  O.PaLTPD = Aanvaardingskans(L, O.Plan, E.LTPD);
  O.producentenrisico = Afkeurkans(L, O.Plan, E.AQL);
  return O;
}
