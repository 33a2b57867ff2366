#include "teken/SvgTekenaar.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "teken/DejaVuSans.h"

namespace {

// The text of X rounded to two decimals, ties to even, as printf's "%.2f"
// writes it in the C locale: X = M * 2^E exactly, so for E < 0 the number
// of hundredths is M * 100 / 2^-E rounded, in integers.
std::string Fixed2(double X) {
  std::string s = std::signbit(X) ? "-" : "";
  X = std::fabs(X);
  int e = 0;
  const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(X, &e), 53));
  e -= 53;
  if (e >= 0 || X == 0) {
    char text[400];  // an integer has at most 309 digits
    std::snprintf(text, sizeof text, "%.0f", X);
    return s + text + ".00";
  }
  std::uint64_t hundredths = 0;
  if (-e < 64) {
    const std::uint64_t scaled = m * 100;  // below 2^60
    const int shift = -e;
    hundredths = scaled >> shift;
    const std::uint64_t rest = scaled - (hundredths << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (hundredths & 1) != 0)) ++hundredths;
  }
  const std::uint64_t cents = hundredths % 100;
  s += std::to_string(hundredths / 100) + '.';
  s += static_cast<char>('0' + cents / 10);
  s += static_cast<char>('0' + cents % 10);
  return s;
}

// A coordinate with at most two decimals, without trailing zeros, in the
// C locale whatever the environment's; NaN and infinities as 0, which SVG
// cannot hold.
std::string Num(double X) {
  if (!std::isfinite(X)) X = 0;
  X = std::round(X * 100) / 100 + 0.0;  // no "-0"
  std::string s = Fixed2(X);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Colour(T_Kleur K) {
  static const char* const hex = "0123456789abcdef";
  std::string s = "#";
  for (std::uint8_t c : {K.r, K.g, K.b}) {
    s += hex[c >> 4];
    s += hex[c & 15];
  }
  return s;
}

// fill="#rrggbb" or stroke="…", with the opacity when not opaque.
std::string Paint(const char* What, T_Kleur K) {
  std::string s = std::string(" ") + What + "=\"" + Colour(K) + "\"";
  if (K.a != 255) s += std::string(" ") + What + "-opacity=\"" + Num(K.a / 255.0) + "\"";
  return s;
}

std::string Escaped(const std::string& Text) {
  std::string s;
  for (char c : Text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default:
        // Control characters are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') s += c;
    }
  }
  return s;
}

std::string Points(const std::vector<T_Xy>& P) {
  std::string s;
  for (const T_Xy& p : P) {
    if (!s.empty()) s += ' ';
    s += Num(p.x) + ',' + Num(p.y);
  }
  return s;
}

}  // namespace

T_SvgTekenaar::T_SvgTekenaar(double Breedte, double Hoogte, double Lettergrootte,
                             const std::string& Titel)
    : size_(Lettergrootte) {
  const std::string w = Num(Breedte), h = Num(Hoogte);
  head_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
          w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
          "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"" + Num(size_) +
          "\" shape-rendering=\"crispEdges\">\n<title>" + Escaped(Titel) + "</title>\n";
}

double T_SvgTekenaar::Hoogte(bool) const { return (C_DejaVuStijging + C_DejaVuDaling) * size_; }

double T_SvgTekenaar::Regelafstand(bool Vet) const { return Hoogte(Vet); }

double T_SvgTekenaar::Breedte(std::string_view Tekst, bool Vet) const {
  return DejaVuBreedte(Tekst, Vet) * size_;
}

void T_SvgTekenaar::Rechthoek(const T_Rechthoek& R, T_Kleur Kleur) {
  body_ += "<rect x=\"" + Num(R.x) + "\" y=\"" + Num(R.y) + "\" width=\"" + Num(R.breedte) +
           "\" height=\"" + Num(R.hoogte) + "\"" + Paint("fill", Kleur) + "/>\n";
}

void T_SvgTekenaar::Veelhoek(const std::vector<T_Xy>& Punten, T_Kleur Kleur) {
  body_ += "<polygon points=\"" + Points(Punten) + "\"" + Paint("fill", Kleur) + "/>\n";
}

void T_SvgTekenaar::Lijn(T_Xy Van, T_Xy Tot, T_Kleur Kleur, double Dikte) {
  body_ += "<line x1=\"" + Num(Van.x) + "\" y1=\"" + Num(Van.y) + "\" x2=\"" + Num(Tot.x) +
           "\" y2=\"" + Num(Tot.y) + "\"" + Paint("stroke", Kleur) + " stroke-width=\"" +
           Num(Dikte) + "\" stroke-linecap=\"square\"/>\n";
}

void T_SvgTekenaar::Kromme(const std::vector<T_Xy>& Punten, T_Kleur Kleur, double Dikte) {
  body_ += "<polyline points=\"" + Points(Punten) + "\" fill=\"none\"" + Paint("stroke", Kleur) +
           " stroke-width=\"" + Num(Dikte) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" "
           "shape-rendering=\"geometricPrecision\"/>\n";
}

void T_SvgTekenaar::Tekst(const T_Rechthoek& Vak, unsigned Uitlijning, const std::string& Tekst,
                          bool Vet, T_Kleur Kleur, bool Staand) {
  // Along the text and across it, in the frame it reads in: for upright
  // text the box turned a quarter to the right about its left edge's
  // middle.
  const double length = Staand ? Vak.hoogte : Vak.breedte;
  const double across = Staand ? Vak.breedte : Vak.hoogte;
  const double ox = Staand ? -Vak.hoogte / 2 : Vak.x;
  const double oy = Staand ? 0 : Vak.y;
  const char* anchor = "start";
  double x = ox;
  if (Uitlijning & MiddenH) {
    anchor = "middle";
    x = ox + length / 2;
  } else if (Uitlijning & Rechts) {
    anchor = "end";
    x = ox + length;
  }
  const double top = Uitlijning & MiddenV ? oy + (across - Hoogte(Vet)) / 2 : oy;
  const double baseline = top + C_DejaVuStijging * size_;
  body_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(baseline) + "\" text-anchor=\"" + anchor + "\"";
  if (Vet) body_ += " font-weight=\"bold\"";
  if (Staand)
    body_ += " transform=\"translate(" + Num(Vak.x) + " " + Num(Vak.MiddenY()) + ") rotate(-90)\"";
  body_ += Paint("fill", Kleur) + ">" + Escaped(Tekst) + "</text>\n";
}

void T_SvgTekenaar::Knip(const T_Rechthoek* R) {
  if (clipped_) body_ += "</g>\n";
  clipped_ = R != nullptr;
  if (!R) return;
  const std::string id = "knip" + std::to_string(++clips_);
  body_ += "<clipPath id=\"" + id + "\"><rect x=\"" + Num(R->x) + "\" y=\"" + Num(R->y) +
           "\" width=\"" + Num(R->breedte) + "\" height=\"" + Num(R->hoogte) +
           "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
}

std::string T_SvgTekenaar::Svg() const {
  return head_ + body_ + (clipped_ ? "</g>\n" : "") + "</svg>\n";
}
