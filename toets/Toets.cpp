#include "toets/Toets.h"

#include <algorithm>

#include "toets/Zoeken.h"

T_ToetsUitkomst Toets(const T_Model& OnderH0, Longint k, const T_ToetsVraag& Vraag, Longint NMax) {
  T_ToetsUitkomst U;
  U.onderH0 = OnderH0;
  U.k = k;
  U.vraag = Vraag;
  U.gebied = KritiekGebied(Vraag.H1, OnderH0, Vraag.alfa);
  switch (Vraag.H1) {
    case T_Alternatief::Links:
      U.overschrijdingskans = KansLinks(OnderH0, k);
      U.linkerStaart = true;
      break;
    case T_Alternatief::Rechts: U.overschrijdingskans = KansRechts(OnderH0, k); break;
    case T_Alternatief::Tweezijdig: {
      const Extended links = KansLinks(OnderH0, k);
      const Extended rechts = KansRechts(OnderH0, k);
      U.linkerStaart = links <= rechts;
      U.overschrijdingskans = std::min(links, rechts);
      U.tweeKeerKleinsteStaart = std::min<Extended>(1.0L, 2 * U.overschrijdingskans);
      break;
    }
  }
  U.grens = StaartAlfa(Vraag.H1, Vraag.alfa);
  U.verwerpen = HoogstensAlfa(U.overschrijdingskans, U.grens, OnderH0);
  U.werkelijkeAlfa = KansVanRegel(U.gebied, OnderH0);
  if (Vraag.p1) {
    T_Model onderH1 = OnderH0;
    onderH1.p = *Vraag.p1;
    U.vermogen = KansVanRegel(U.gebied, onderH1);
    U.beta = KansNietVerworpen(U.gebied, onderH1);
    if (Vraag.vermogen) {
      U.steekproef =
          ZoekSteekproefgrootte(OnderH0, Vraag.H1, Vraag.alfa, *Vraag.p1, *Vraag.vermogen, NMax);
    }
  }
  return U;
}
