// A small drawing surface: filled rectangles and polygons, lines, an
// antialiased curve, aligned text, clipping, and the metrics of its font.
// The chart is laid out and drawn through it once, whatever draws it: a
// QPainter on the screen or into a PNG, or SVG text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct T_Kleur {
  std::uint8_t r = 0, g = 0, b = 0;
  std::uint8_t a = 255;  // 255 opaque
};

struct T_Xy {
  double x = 0, y = 0;
};

struct T_Rechthoek {
  double x = 0, y = 0, breedte = 0, hoogte = 0;
  double Rechts() const { return x + breedte; }
  double Onder() const { return y + hoogte; }
  double MiddenX() const { return x + breedte / 2; }
  double MiddenY() const { return y + hoogte / 2; }
};

// How a text sits in its box: one horizontal and one vertical choice.
enum T_Uitlijning : unsigned {
  Links = 1,
  MiddenH = 2,
  Rechts = 4,
  Boven = 8,
  MiddenV = 16,
};

class T_Tekenaar {
 public:
  virtual ~T_Tekenaar() = default;

  // The metrics of the normal (Vet false) or bold font, in pixels: the
  // height of a line of text, the distance between lines, a text's width.
  virtual double Hoogte(bool Vet) const = 0;
  virtual double Regelafstand(bool Vet) const = 0;
  virtual double Breedte(std::string_view Tekst, bool Vet) const = 0;
  // Tekst cut at the end with "…" to fit Breedte, or whole when it fits.
  virtual std::string Ingekort(const std::string& Tekst, double Breedte, bool Vet) const;
  // Device pixels per pixel: 1 for SVG, 2 on a screen at twice the scale.
  virtual double PixelVerhouding() const { return 1; }

  virtual void Rechthoek(const T_Rechthoek& R, T_Kleur Kleur) = 0;
  // Filled without an outline.
  virtual void Veelhoek(const std::vector<T_Xy>& Punten, T_Kleur Kleur) = 0;
  // A straight line with square ends, not antialiased.
  virtual void Lijn(T_Xy Van, T_Xy Tot, T_Kleur Kleur, double Dikte) = 0;
  // An antialiased line through the points, with round joins and ends.
  virtual void Kromme(const std::vector<T_Xy>& Punten, T_Kleur Kleur, double Dikte) = 0;
  // Tekst (UTF-8, one line) placed in Vak by Uitlijning. Staand turns it a
  // quarter to the left, reading upwards; the alignment then holds along
  // the text's own direction (Boven: against Vak's left edge).
  virtual void Tekst(const T_Rechthoek& Vak, unsigned Uitlijning, const std::string& Tekst,
                     bool Vet, T_Kleur Kleur, bool Staand = false) = 0;
  // Everything drawn from now on is cut to R, until Knip(nullptr).
  virtual void Knip(const T_Rechthoek* R) = 0;
};
