#include "grafiek/VermogenGrafiek.h"

#include <algorithm>
#include <string>

#include "grafiek/Kleuren.h"
#include "toets/ToetsInhoud.h"
#include "verdeling/GetalTekst.h"

namespace {

std::vector<T_Xy> Punten(const std::vector<T_VermogenPunt>& Kromme) {
  std::vector<T_Xy> xy;
  xy.reserve(Kromme.size());
  for (const T_VermogenPunt& p : Kromme)
    xy.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  return xy;
}

T_Referentielijn Gewenst(const T_ToetsUitkomst& U) {
  return {false, static_cast<double>(*U.vraag.vermogen),
          "gewenst vermogen " + GetalTekst(*U.vraag.vermogen), GewenstKleur()};
}

T_KrommeGrafiek TegenP(const T_ToetsUitkomst& U, int N) {
  T_KrommeGrafiek g;
  g.titel = {"Onderscheidend vermogen tegen p",
             "kritiek gebied " + GebiedTekst(U.gebied) + " bij n = " + std::to_string(U.onderH0.n)};
  g.xLabel = "p";
  g.yLabel = "vermogen";
  g.krommen.push_back({"onderscheidend vermogen", VermogenKleur(),
                       Punten(VermogensKromme(U.gebied, U.onderH0, N)), false});
  const double p0 = static_cast<double>(U.onderH0.p);
  g.lijnen.push_back({true, p0, "p₀ = " + GetalTekst(U.onderH0.p), NulKleur()});
  g.markeringen.push_back({{p0, static_cast<double>(U.werkelijkeAlfa)},
                           "werkelijke α " + GetalTekst(U.werkelijkeAlfa),
                           NulKleur()});
  if (U.vraag.p1 && U.vermogen) {
    const double p1 = static_cast<double>(*U.vraag.p1);
    g.lijnen.push_back({true, p1, "p₁ = " + GetalTekst(*U.vraag.p1), EenKleur()});
    g.markeringen.push_back({{p1, static_cast<double>(*U.vermogen)},
                             "vermogen " + GetalTekst(*U.vermogen),
                             EenKleur()});
  }
  if (U.vraag.vermogen) g.lijnen.push_back(Gewenst(U));
  return g;
}

T_KrommeGrafiek TegenN(const T_ToetsUitkomst& U, const T_Steekproefgrootte& S, int N) {
  T_KrommeGrafiek g;
  const Longint verst = S.blijft ? S.blijftVanaf : S.kleinsteN;
  // a search stopped before it found one: the n it searched
  const Longint tot = S.gehaald
                          ? std::min<Longint>(S.NMax, std::max<Longint>(20, verst + verst / 2 + 5))
                          : std::max<Longint>(S.gestopt ? S.gestopt->bij : S.NMax, 2);
  g.titel = {"Onderscheidend vermogen bij p₁ = " + GetalTekst(*U.vraag.p1) + " tegen n",
             "elke n met zijn eigen kritiek gebied"};
  g.xLabel = "n";
  g.yLabel = "vermogen";
  g.xVan = 1;
  g.xTot = static_cast<double>(tot);
  g.xGeheel = true;
  g.krommen.push_back(
      {"onderscheidend vermogen", VermogenKleur(),
       Punten(VermogenTegenN(U.onderH0, U.vraag.H1, U.vraag.alfa, *U.vraag.p1, 1, tot, N)), true});
  g.lijnen.push_back(Gewenst(U));
  if (S.gehaald)
    g.lijnen.push_back({true, static_cast<double>(S.kleinsteN),
                        "kleinste n = " + std::to_string(S.kleinsteN), NulKleur()});
  if (S.blijft && S.blijftVanaf != S.kleinsteN)
    g.lijnen.push_back({true, static_cast<double>(S.blijftVanaf),
                        "blijft gehaald vanaf n = " + std::to_string(S.blijftVanaf), EenKleur()});
  return g;
}

}  // namespace

std::vector<T_KrommeGrafiek> VermogenGrafieken(const T_ToetsUitkomst& U, int Punten) {
  std::vector<T_KrommeGrafiek> grafieken{TegenP(U, Punten)};
  if (U.steekproef && U.vraag.p1 && U.vraag.vermogen)
    grafieken.push_back(TegenN(U, *U.steekproef, Punten));
  return grafieken;
}
