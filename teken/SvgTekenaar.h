// The drawing surface as SVG text: one element per drawing call, in
// pixels of a Breedte x Hoogte view box, the text in DejaVu Sans (or the
// viewer's sans-serif) of Lettergrootte pixels, measured with that font's
// metrics.
#pragma once

#include <string>

#include "teken/Tekenaar.h"

class T_SvgTekenaar final : public T_Tekenaar {
 public:
  T_SvgTekenaar(double Breedte, double Hoogte, double Lettergrootte, const std::string& Titel);

  double Hoogte(bool Vet) const override;
  double Regelafstand(bool Vet) const override;
  double Breedte(std::string_view Tekst, bool Vet) const override;

  void Rechthoek(const T_Rechthoek& R, T_Kleur Kleur) override;
  void Veelhoek(const std::vector<T_Xy>& Punten, T_Kleur Kleur) override;
  void Lijn(T_Xy Van, T_Xy Tot, T_Kleur Kleur, double Dikte) override;
  void Kromme(const std::vector<T_Xy>& Punten, T_Kleur Kleur, double Dikte) override;
  void Tekst(const T_Rechthoek& Vak, unsigned Uitlijning, const std::string& Tekst, bool Vet,
             T_Kleur Kleur, bool Staand) override;
  void Knip(const T_Rechthoek* R) override;

  // The whole document: what was drawn, closed.
  std::string Svg() const;

 private:
  std::string body_;
  std::string head_;
  double size_;
  int clips_ = 0;
  bool clipped_ = false;
};
