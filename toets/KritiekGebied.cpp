#include <algorithm>

#include "base/ExtendedMath.h"
#include "base/RaaktAlfa.h"
#include "toets/Toets.h"
#include "toets/Zoeken.h"

bool HoogstensAlfa(Extended P, Extended alfa) { return P <= alfa || RaaktAlfa(P, alfa); }

// A term p^j (1 - p)^(n - j) moves relatively by up to j times the relative
// error of p plus n - j times that of 1 - p: with p held to u p, up to n u
// max(1, p / (1 - p)); a Poisson term e^-lambda lambda^j by up to n u (its
// sums end at n, and lambda = n p). A normal approximation's tail Phi(z)
// moves by about z^2 times more, and z^2 / 2 is about -ln P, less than the
// binary exponent of 1 / P. The hypergeometric method counts M = N p, a
// whole number.
Extended RaakVerbreding(const T_Model& M, Extended P) {
  constexpr Extended u = 0x1p-64L;
  const Extended p = M.p, q = 1 - M.p;
  if (M.Meth == id_Hypergeometrisch || !(p > 0 && q > 0)) return 0;
  Extended termen = Extended(M.n);
  if (M.Meth == id_BinomiaalNormaal || M.Meth == id_PoissonNormaal) {
    int e = 0;
    if (P > 0) ext::frexp(P, &e);
    termen += 4 * Extended(1 - std::min(e, 1));
  }
  const bool binomiaal = M.Meth == id_BinomiaalFormule || M.Meth == id_BinomiaalNormaal;
  return termen * u * (binomiaal ? std::max<Extended>(1, p / q) : 1);
}

Extended RaakAfstand(const T_Model& M, Extended P) { return C_RaakAfstand + RaakVerbreding(M, P); }

bool RaaktAlfa(Extended P, Extended alfa, const T_Model& M) {
  return ext::fabs(P - alfa) <= RaakAfstand(M, P) * alfa;
}

bool HoogstensAlfa(Extended P, Extended alfa, const T_Model& M) {
  return P <= alfa || RaaktAlfa(P, alfa, M);
}

// P(X <= g) grows with g and P(X >= g) falls, so each side is the first
// count where the tail's comparison with alpha changes.
T_Gebiedsgrenzen ZoekGrenzen(T_Alternatief H1, const T_Model& M, Extended alfa,
                             T_Gebiedsgrenzen Start) {
  const Extended staart = StaartAlfa(H1, alfa);
  T_Gebiedsgrenzen G{-1, M.n + 1};
  if (H1 != T_Alternatief::Rechts) {
    G.links = EersteWaar(std::max<Longint>(Start.links, 0), M.n,
                         [&](Longint g) { return !HoogstensAlfa(KansLinks(M, g), staart, M); }) -
              1;
  }
  if (H1 != T_Alternatief::Links) {
    G.rechts = EersteWaar(std::max<Longint>(Start.rechts, 0), M.n,
                          [&](Longint g) { return HoogstensAlfa(KansRechts(M, g), staart, M); });
  }
  return G;
}

T_Beslisregel RegelVan(T_Alternatief H1, const T_Model& M, T_Gebiedsgrenzen G) {
  T_Beslisregel R;
  if (H1 != T_Alternatief::Rechts && G.links >= 0) R.links = G.links;
  if (H1 != T_Alternatief::Links && G.rechts <= M.n) R.rechts = G.rechts;
  return R;
}

T_Beslisregel KritiekGebied(T_Alternatief H1, const T_Model& M, Extended alfa) {
  return RegelVan(H1, M, ZoekGrenzen(H1, M, alfa, T_Gebiedsgrenzen{-1, 0}));
}
