/*
 * Picks a notation by the size of P, then adds digits until the text differs from that of the
 * value it is compared with. Zero and non-finite values leave before that loop.
 */
#include "form/LeesbareKans.h"

#include <cstdlib>

#include "base/ExtendedMath.h"
#include "form/ExponentText.h"
#include "form/NumberText.h"

namespace {

constexpr int C_MeesteCijfers = 18;  // the decimal digits an Extended holds

// Five or more decimals, without blanks in front.
std::string Decimalen(Extended P, int Decimals) { return RealToText(P + 0.0L, 0, Decimals, 64); }

// Cijfers significant digits times a power of ten: "2.6·10⁻⁹".
std::string Macht(Extended P, int Cijfers) {
  std::string s = ExponentText(P, Cijfers);  // as "%.*Le": "2.6e-09"
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return s;
  // Reads "-09" as -9, so the leading zero is gone before the superscripts are made.
  const long exponent = std::strtol(s.c_str() + e + 1, nullptr, 10);
  s.erase(e);
  s += "·10";
  if (exponent < 0) s += "⁻";
  static const char* const C_Superscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  const std::string digits = std::to_string(std::labs(exponent));
  for (char d : digits) s += C_Superscript[d - '0'];
  return s;
}

bool AlsDecimalen(Extended P) { return ext::fabs(P) >= C_VijfDecimalenVanaf; }

}  // namespace

std::string LeesbareKans(Extended P) { return LeesbareKans(P, P); }

std::string LeesbareKans(Extended P, Extended Vergelijk) {
  if (P == 0) return "0";
  // NaN fails the size test below and would otherwise go to the power form.
  if (!ext::isfinite(P)) return Decimalen(P, 5);
  const bool decimalen = AlsDecimalen(P);
  const int eerste = decimalen ? 5 : 2;
  // For P = 9.996e-9 against 1e-8, two and three digits round both to the same text; four give
  // "9.996·10⁻⁹" and "1.000·10⁻⁸".
  for (int d = eerste;; ++d) {
    const std::string s = decimalen ? Decimalen(P, d) : Macht(P, d);
    if (P == Vergelijk || d >= C_MeesteCijfers || !ext::isfinite(Vergelijk)) return s;
    if (s != (decimalen ? Decimalen(Vergelijk, d) : Macht(Vergelijk, d))) return s;
  }
}
