#include "keuring/Keuring.h"

// The rejected lot is inspected whole: of its N - n unsampled items none
// leaves defective, the accepted lot's leave as they are.
Extended AOQ(const T_Partij& L, const T_Plan& Plan, Extended p) {
  const Extended rest = Extended(L.Npop - Plan.n) / Extended(L.Npop);
  return p * Aanvaardingskans(L, Plan, p) * rest;
}

Extended ATI(const T_Partij& L, const T_Plan& Plan, Extended p) {
  return Extended(Plan.n) + (1.0L - Aanvaardingskans(L, Plan, p)) * Extended(L.Npop - Plan.n);
}
