#include <algorithm>

#include "keuring/Keuring.h"

Extended PMaxVan(const T_Partij& L, const T_Plan& Plan) {
  const T_KwaliteitBij K = KwaliteitBij(L, Plan, 0.01L);
  if (!K.gevonden || K.p <= 0) return 1.0L;
  return std::min<Extended>(1.0L, K.p * 1.1L);
}

std::vector<T_KrommePunt> Krommen(const T_Partij& L, const T_Plan& Plan, Extended PMax,
                                  int Punten) {
  std::vector<T_KrommePunt> K;
  Punten = std::max(2, Punten);
  K.reserve(std::size_t(Punten));
  const Extended rest = Extended(L.Npop - Plan.n);
  for (int i = 0; i < Punten; ++i) {
    T_KrommePunt P;
    P.p = i == Punten - 1 ? PMax : PMax * i / (Punten - 1);
    P.Pa = Aanvaardingskans(L, Plan, P.p);
    P.AOQ = P.p * P.Pa * rest / Extended(L.Npop);
    P.ATI = Extended(Plan.n) + (1.0L - P.Pa) * rest;
    K.push_back(P);
  }
  return K;
}
