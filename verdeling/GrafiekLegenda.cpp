#include <cmath>

#include "verdeling/GrafiekDelen.h"
#include "verdeling/Kleuren.h"

void TekenLegenda(T_Tekenaar& T, const T_Rechthoek& Regel, const T_Inhoud& I) {
  struct TItem {
    T_Kleur Kleur;
    bool Lijn;  // a line for the curve, a filled square otherwise
    const char* Tekst;
    bool Driehoek = false;  // the mark of a count instead
  };
  std::vector<TItem> items;
  if (!I.gearceerd.Leeg() || !I.gearceerdOok.Leeg())
    items.push_back({IcoonRood(), false, I.gearceerdNaam});
  items.push_back({StaafGrijs(), false, "overige aantallen"});
  if (I.gemarkeerd) items.push_back({Inkt(), false, I.gemarkeerdNaam.c_str(), true});
  if (I.kromme.aanwezig) {
    items.push_back({KrommeKleur(), true, "normale benadering"});
    if (!I.kromme.gebiedLeeg) items.push_back({GebiedKleur(), false, "geïntegreerd gebied"});
  }
  const double swatch = std::round(T.Hoogte(false) * 0.7);
  const double gap = T.Breedte(" ", false);
  double width = 0;
  for (const TItem& item : items) width += swatch + gap + T.Breedte(item.Tekst, false) + 3 * gap;
  width -= 3 * gap;
  if (width > Regel.breedte) return;
  double x = Regel.MiddenX() - width / 2;
  const double middle = Regel.MiddenY();
  for (const TItem& item : items) {
    const T_Rechthoek box{x, middle - swatch / 2, swatch, swatch};
    if (item.Driehoek)
      T.Veelhoek({{box.x, box.y}, {box.Rechts(), box.y}, {box.MiddenX(), box.Onder()}}, item.Kleur);
    else if (item.Lijn)
      T.Lijn({box.x, middle}, {box.Rechts(), middle}, item.Kleur, C_KrommeDikte);
    else
      T.Rechthoek(box, item.Kleur);
    x += swatch + gap;
    const double textWidth = T.Breedte(item.Tekst, false);
    T.Tekst({x, Regel.y, textWidth + gap, Regel.hoogte}, Links | MiddenV, item.Tekst, false,
            Inkt());
    x += textWidth + 3 * gap;
  }
}
