#include "interval/IntervalTekst.h"

#include <limits>

#include "form/ExponentText.h"
#include "form/FormText.h"
#include "form/LeesbareKans.h"

namespace {

const char* ZijdeTekst(T_Zijde Z) {
  switch (Z) {
    case T_Zijde::Twee: return "tweezijdig";
    case T_Zijde::Onder: return "alleen een ondergrens";
    case T_Zijde::Boven: return "alleen een bovengrens";
  }
  return "";
}

std::string SchaalGetal(const T_Interval& I, Extended V) {
  if (V == std::numeric_limits<Extended>::infinity()) return "∞";
  if (I.soort == T_IntervalSoort::Hypergeometrisch) return std::to_string(static_cast<Longint>(V));
  return LeesbareKans(V);
}

}  // namespace

std::string IntervalKop(const T_IntervalUitkomst& U) {
  const T_Berekening& b = U.berekening;
  return "betrouwbaarheid " + FormRealText(U.vraag.betrouwbaarheid) + " (" +
         ZijdeTekst(U.vraag.zijde) + ") voor p bij x = " + std::to_string(b.k) +
         " van n = " + std::to_string(b.n) +
         (b.NGelezen ? ", N = " + std::to_string(b.Npop) : std::string()) +
         ": x/n = " + FormRealText(U.pDak) + ", z = " + FormRealText(U.z);
}

std::vector<T_IntervalCellen> IntervalCellen(const T_IntervalUitkomst& U) {
  std::vector<T_IntervalCellen> cellen;
  for (const T_Interval& r : U.rijen) {
    T_IntervalCellen c;
    c.titel = IntervalTitel(r.soort);
    if (r.soort == T_IntervalSoort::Wald) c.titel += ", z = " + FormRealText(U.z);
    c.onder = LeesbareKans(r.onder);
    c.boven = LeesbareKans(r.boven);
    c.breedte = LeesbareKans(r.Breedte());
    if (r.schaal != T_Schaal::Geen)
      c.schaal = std::string(r.schaal == T_Schaal::Lambda ? "λ" : "M") + ": " +
                 SchaalGetal(r, r.onderSchaal) + " … " + SchaalGetal(r, r.bovenSchaal);
    c.waarschuwing = r.waarschuwing;
    c.vanMethode = r.vanMethode;
    cellen.push_back(std::move(c));
  }
  return cellen;
}

std::vector<std::string> IntervalTekst(const T_IntervalUitkomst& U) {
  std::vector<std::string> regels{IntervalKop(U)};
  for (const T_IntervalCellen& c : IntervalCellen(U)) {
    std::string regel = (c.vanMethode ? "> " : "  ") + c.titel + ": " + c.onder + " … " + c.boven +
                        ", breedte " + c.breedte;
    if (!c.schaal.empty()) regel += "; " + c.schaal;
    if (!c.waarschuwing.empty()) regel += " (" + c.waarschuwing + ")";
    regels.push_back(std::move(regel));
  }
  return regels;
}

Extended CsvOnder(const T_Interval& I) {
  return I.soort == T_IntervalSoort::Hypergeometrisch ? I.onderSchaal : I.onder;
}

Extended CsvBoven(const T_Interval& I) {
  return I.soort == T_IntervalSoort::Hypergeometrisch ? I.bovenSchaal : I.boven;
}

std::string IntervalCsv(const T_IntervalUitkomst& U) {
  std::string csv = "interval,ondergrens,bovengrens,breedte\n";
  for (const T_Interval& rij : U.rijen) {
    const Extended onder = CsvOnder(rij), boven = CsvBoven(rij);
    csv += std::string(IntervalNaam(rij.soort)) + ',' + ExponentText(onder, 21) + ',' +
           ExponentText(boven, 21) + ',' + ExponentText(boven - onder, 21) + '\n';
  }
  return csv;
}
