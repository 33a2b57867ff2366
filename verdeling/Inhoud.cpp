#include "verdeling/Inhoud.h"

#include <algorithm>

#include "verdeling/Momenten.h"
#include "verdeling/Staven.h"
#include "verdeling/Titel.h"

T_Inhoud VerdelingInhoud(const T_Berekening& B, bool MetBenaderd) {
  T_Inhoud c;
  c.berekening = B;
  c.verdeling = VerdelingVan(B);
  c.getoond = GetoondeAantallen(c.verdeling, B.k);
  c.staven = Staven(c.verdeling, c.getoond);
  c.gearceerd = RelatieBereik(B.Oper, B.k, B.n);
  c.xVan = c.getoond.lo - 0.5L;
  c.xTot = c.getoond.hi + 0.5L;
  if (const std::optional<T_MuSigma> m = MuSigmaVan(B, B.Meth); m && m->sigma > 0) {
    c.xVan = std::min(c.xVan, m->mu - C_KrommeSigmas * m->sigma);
    c.xTot = std::max(c.xTot, m->mu + C_KrommeSigmas * m->sigma);
  }
  c.kromme = NormaleKromme(B, B.Meth, c.xVan, c.xTot, C_KrommePunten);

  c.hoogste = *std::max_element(c.staven.begin(), c.staven.end());
  for (const T_Punt& pt : c.kromme.punten)
    c.hoogste = std::max(c.hoogste, std::min<Extended>(pt.y, 1.0L));
  c.xLabel = C_XAsLabel;
  c.yLabel = C_YAsLabel;

  c.tabel = Tabel(c.verdeling, c.getoond, c.staven);
  c.tabelBenaderd = TabelBenaderd(B);
  if (c.tabelBenaderd && MetBenaderd) VulBenaderd(B, c.tabel);
  c.tabelKop = TabelKop(B);
  c.tabelVoet = TabelVoet(c.verdeling);
  c.rijVanK = static_cast<std::size_t>(B.k - c.getoond.lo);
  c.methoden = Methoden(B);
  c.titel = Titel(B, c.verdeling, c.methoden);
  c.titel.push_back(MomentenTekst(B, c.verdeling));
  return c;
}
