#include "verdeling/ToetsMethodenTabel.h"

#include "resources/Labels.h"
#include "toets/ToetsInhoud.h"
#include "verdeling/GetalTekst.h"

T_ToetsMethodenTabel ToetsMethodenTabel(const T_Berekening& B, const T_ToetsVraag& Vraag) {
  const std::array<T_ToetsMethode, 5> methoden = ToetsPerMethode(B, Vraag);
  T_ToetsMethodenTabel tabel;
  std::string missing;
  for (std::size_t r = 0; r < methoden.size(); ++r) {
    const T_ToetsMethode& m = methoden[r];
    T_ToetsMethodenRij& rij = tabel.rijen[r];
    rij.naam = std::string(m.gebruikt ? C_ToetsMethodeGebruikt : "") + MethodeLabel(m.Meth);
    rij.gebruikt = m.gebruikt;
    rij.beschikbaar = m.beschikbaar;
    rij.reden = m.reden;
    const T_ToetsUitkomst& u = m.uitkomst;
    rij.cellen = {GebiedTekst(u.gebied), GetalTekst(u.overschrijdingskans),
                  GetalTekst(u.werkelijkeAlfa), u.verwerpen ? "H₀ verwerpen" : "H₀ niet verwerpen"};
    if (!m.beschikbaar) {
      rij.cellen.fill("—");
      missing += std::string("\n— ") + MethodeLabel(m.Meth) + ": " + m.reden;
    }
  }
  const bool twee = Vraag.H1 == T_Alternatief::Tweezijdig;
  tabel.toelichting = std::string(C_ToetsMethodeGebruikt) +
                      "de methode van het formulier. De overschrijdingskans is vergeleken met " +
                      (twee ? "½α" : "α") + " = " + GetalTekst(twee ? Vraag.alfa / 2 : Vraag.alfa) +
                      "." + missing;
  return tabel;
}
