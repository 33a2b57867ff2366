#include "methods/KansMet.h"
#include "toets/Toets.h"

Extended KansLinks(const T_Model& M, Longint a) {
  return KansMet(M.Meth, M.n, M.Npop, a, M.p, id_LE);
}

Extended KansRechts(const T_Model& M, Longint b) {
  return KansMet(M.Meth, M.n, M.Npop, b, M.p, id_GE);
}

Extended KansVanRegel(const T_Beslisregel& R, const T_Model& M) {
  if (R.links && R.rechts && *R.links + 1 >= *R.rechts) return 1.0L;
  Extended P = 0;
  if (R.links) P += KansLinks(M, *R.links);
  if (R.rechts) P += KansRechts(M, *R.rechts);
  return P;
}
