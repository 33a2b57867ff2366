#include "app/ZoekGrens.h"

#include <algorithm>

#include "app/GrensKans.h"
#include "form/DlgLimits.h"
#include "grens/GrensRichting.h"
#include "grens/GrensTekst.h"

namespace {

// The values that the form would accept for the unknown.
void Bereik(const T_MainWindow& Formulier, T_Onbekend Onbekend, Longint& Van, Longint& Tot) {
  if (Onbekend == T_Onbekend::k) {
    Van = 0;
    Tot = Formulier.n;
    return;
  }
  Van = Formulier.k;
  Tot = C_Max_n;
  if (Formulier.NGelezen) Tot = std::min(Tot, Formulier.Npop);
}

}  // namespace

T_GrensAntwoord ZoekGrens(const T_MainWindow& Formulier, const T_GrensVraag& Vraag) {
  T_GrensAntwoord a;
  T_GrensKans kans(Formulier, Vraag.Onbekend, Vraag.Oper);
  a.Meth = kans.Meth();
  a.ExacteVerdeling = kans.ExacteVerdeling();
  Bereik(Formulier, Vraag.Onbekend, a.Van, a.Tot);

  const std::optional<T_Richting> richting =
      Richting(a.Meth, Vraag.Oper, Vraag.Onbekend, Formulier.k, Formulier.p);
  if (!richting) {
    a.Uitkomst = Vraag.Oper == id_EQ ? T_GrensUitkomst::GeenGrens : T_GrensUitkomst::NietMonotoon;
    a.Tekst = GrensTekst(Formulier, Vraag, a);
    return a;
  }

  // Meeting or touching is P <= alpha (1 + d) or P >= alpha (1 - d): still
  // one threshold, so it holds on one side of the range as P is monotone.
  const auto voldoet = [&](Extended P) {
    if (RaaktAlfa(P, Vraag.alfa)) return true;
    return Vraag.Voorwaarde == T_Voorwaarde::KleinerGelijk ? P <= Vraag.alfa : P >= Vraag.alfa;
  };
  // The values that meet the condition lie at the top of the range (the
  // answer is the smallest) or at its bottom (the answer is the largest).
  const bool boven =
      (*richting == T_Richting::Stijgend) == (Vraag.Voorwaarde == T_Voorwaarde::GroterGelijk);

  // Invariant: goed meets the condition, fout does not; one of them may
  // lie just outside the range, where nothing is evaluated.
  Longint goed = boven ? a.Tot : a.Van;
  Extended pGoed = kans(goed);
  if (!voldoet(pGoed)) {
    a.Uitkomst = T_GrensUitkomst::GeenWaarde;
    a.Waarde = goed;
    a.P = pGoed;
    a.Tekst = GrensTekst(Formulier, Vraag, a);
    return a;
  }
  Longint fout = boven ? a.Van - 1 : a.Tot + 1;
  Extended pFout = 0;
  while (goed - fout > 1 || fout - goed > 1) {
    const Longint midden = fout + (goed - fout) / 2;
    const Extended p = kans(midden);
    if (voldoet(p)) {
      goed = midden;
      pGoed = p;
    } else {
      fout = midden;
      pFout = p;
    }
  }
  a.Uitkomst = T_GrensUitkomst::Gevonden;
  a.Waarde = goed;
  a.P = pGoed;
  a.HeeftBuur = fout >= a.Van && fout <= a.Tot;
  a.Buur = fout;
  a.PBuur = pFout;
  a.Tekst = GrensTekst(Formulier, Vraag, a);
  return a;
}
