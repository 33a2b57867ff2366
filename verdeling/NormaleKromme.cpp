#include "verdeling/NormaleKromme.h"

#include <algorithm>
#include <cmath>

#include "methods/NormaalRelatie.h"

std::optional<T_MuSigma> MuSigmaVan(const T_Berekening& B, T_Meth Meth) {
  if (Meth == id_BinomiaalNormaal) return BinomiaalMuSigma(B.n, B.p);
  if (Meth == id_PoissonNormaal) return PoissonMuSigma(B.n, B.p);
  return std::nullopt;
}

namespace {

// The fine points around mu: this many a standard deviation, this many
// standard deviations out on either side.
constexpr int C_FijnPerSigma = 20;
constexpr int C_FijnSigmas = 7;

}  // namespace

T_NormaleKromme NormaleKromme(const T_Berekening& B, T_Meth Meth, Extended xVan, Extended xTot,
                              int Aantal) {
  T_NormaleKromme c;
  const std::optional<T_MuSigma> m = MuSigmaVan(B, Meth);
  if (!m) return c;
  c.mu = m->mu;
  c.sigma = m->sigma;
  c.aanwezig = m->sigma > 0;
  if (!c.aanwezig) return c;

  // Evenly spaced points, and where sigma is narrower than their spacing
  // also points sigma / C_FijnPerSigma apart around mu, so that a narrow
  // curve keeps its shape and its peak.
  Aantal = std::max(Aantal, 2);
  const Extended stap = (xTot - xVan) / (Aantal - 1);
  const Extended fijn = c.sigma / C_FijnPerSigma;
  const Extended fijnVan = std::max(xVan, c.mu - C_FijnSigmas * c.sigma);
  const Extended fijnTot = std::min(xTot, c.mu + C_FijnSigmas * c.sigma);
  const bool verfijnd = fijn < stap && fijnVan < fijnTot;
  std::vector<Extended> xs;
  xs.reserve(static_cast<std::size_t>(Aantal) +
             (verfijnd ? 2 * C_FijnSigmas * C_FijnPerSigma + 1 : 0));
  for (int j = 0; j < Aantal; ++j) xs.push_back(j == Aantal - 1 ? xTot : xVan + stap * j);
  if (verfijnd) {
    // A bounded count: mu + j fijn may round back to mu when sigma is tiny.
    constexpr int kHalf = C_FijnSigmas * C_FijnPerSigma;
    for (int j = -kHalf; j <= kHalf; ++j) {
      const Extended x = c.mu + j * fijn;
      if (x >= fijnVan && x <= fijnTot) xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  }
  c.punten.reserve(xs.size());
  for (Extended x : xs) c.punten.push_back({x, NormaleDichtheid(x, c.mu, c.sigma)});

  const T_NormaalGrenzen g = NormaalGrenzen(B.Oper, B.k);
  c.gebiedVan = g.onder ? std::max(*g.onder, xVan) : xVan;
  c.gebiedTot = g.boven ? std::min(*g.boven, xTot) : xTot;
  c.gebiedLeeg = !(c.gebiedVan < c.gebiedTot);
  return c;
}
