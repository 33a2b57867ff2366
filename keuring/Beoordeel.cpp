#include "keuring/Keuring.h"

T_Beoordeling Beoordeel(const T_Partij& L, const T_Plan& Plan, std::optional<Extended> AQL,
                        std::optional<Extended> LTPD) {
  T_Beoordeling B;
  if (AQL && LTPD) B.risicos = Risicos(L, Plan, *AQL, *LTPD);
  B.p95 = KwaliteitBij(L, Plan, 0.95L);
  B.p50 = KwaliteitBij(L, Plan, 0.50L);
  B.p10 = KwaliteitBij(L, Plan, 0.10L);
  B.aoql = ZoekAOQL(L, Plan);
  return B;
}
