#include "verdeling/NormaleKromme.h"

#include <algorithm>
#include <cmath>

#include "math/Zadelpunt.h"
#include "methods/NormaalRelatie.h"

Extended NormaleDichtheid(Extended x, Extended mu, Extended sigma) {
  const Extended z = (x - mu) / sigma;
  return std::exp(-(z * z) / 2) / (sigma * std::sqrt(TweePi));
}

std::optional<T_MuSigma> MuSigmaVan(const T_Berekening& B, T_Meth Meth) {
  if (Meth == id_BinomiaalNormaal) return BinomiaalMuSigma(B.n, B.p);
  if (Meth == id_PoissonNormaal) return PoissonMuSigma(B.n, B.p);
  return std::nullopt;
}

T_NormaleKromme NormaleKromme(const T_Berekening& B, T_Meth Meth, Extended xVan, Extended xTot,
                              int Aantal) {
  T_NormaleKromme c;
  const std::optional<T_MuSigma> m = MuSigmaVan(B, Meth);
  if (!m) return c;
  c.mu = m->mu;
  c.sigma = m->sigma;
  c.aanwezig = m->sigma > 0;
  if (!c.aanwezig) return c;

  Aantal = std::max(Aantal, 2);
  c.punten.reserve(static_cast<std::size_t>(Aantal));
  const Extended stap = (xTot - xVan) / (Aantal - 1);
  for (int j = 0; j < Aantal; ++j) {
    const Extended x = j == Aantal - 1 ? xTot : xVan + stap * j;
    c.punten.push_back({x, NormaleDichtheid(x, c.mu, c.sigma)});
  }

  const T_NormaalGrenzen g = NormaalGrenzen(B.Oper, B.k);
  c.gebiedVan = g.onder ? std::max(*g.onder, xVan) : xVan;
  c.gebiedTot = g.boven ? std::min(*g.boven, xTot) : xTot;
  c.gebiedLeeg = !(c.gebiedVan < c.gebiedTot);
  return c;
}
