// The drawing surface on a QPainter: the window's chart on the screen and
// into a PNG, measured with the font's own metrics on the painter's
// device, so that it is sharp and whole at any device pixel ratio.
#pragma once

#include <QFont>
#include <QFontMetricsF>

#include "teken/Tekenaar.h"

class QPainter;

class T_QtTekenaar final : public T_Tekenaar {
 public:
  // Painter is active; its state is restored when this goes.
  T_QtTekenaar(QPainter& Painter, const QFont& Font);
  ~T_QtTekenaar() override;
  T_QtTekenaar(const T_QtTekenaar&) = delete;
  T_QtTekenaar& operator=(const T_QtTekenaar&) = delete;

  double Hoogte(bool Vet) const override;
  double Regelafstand(bool Vet) const override;
  double Breedte(std::string_view Tekst, bool Vet) const override;
  std::string Ingekort(const std::string& Tekst, double Breedte, bool Vet) const override;
  double PixelVerhouding() const override;

  void Rechthoek(const T_Rechthoek& R, T_Kleur Kleur) override;
  void Veelhoek(const std::vector<T_Xy>& Punten, T_Kleur Kleur) override;
  void Lijn(T_Xy Van, T_Xy Tot, T_Kleur Kleur, double Dikte) override;
  void Kromme(const std::vector<T_Xy>& Punten, T_Kleur Kleur, double Dikte) override;
  void Tekst(const T_Rechthoek& Vak, unsigned Uitlijning, const std::string& Tekst, bool Vet,
             T_Kleur Kleur, bool Staand) override;
  void Knip(const T_Rechthoek* R) override;

 private:
  const QFontMetricsF& Metrics(bool Vet) const { return Vet ? boldMetrics_ : metrics_; }

  QPainter& painter_;
  QFont font_, bold_;
  QFontMetricsF metrics_, boldMetrics_;
};
