#include "verdeling/GetalTekst.h"

#include <cmath>

#include "base/ExtendedMath.h"
#include "form/ExponentText.h"
#include "form/LeesbareKans.h"
#include "form/NumberText.h"

std::string GetalTekst(Extended x) {
  const Extended a = ext::fabs(x);
  if (x == 0 || (a >= 0.000005L && a < 1e15L)) return RealToText(x + 0.0L, 0, 5, 40);
  if (!ext::isfinite(x)) return x > 0 ? "buiten het bereik" : "-buiten het bereik";
  return ExponentText(x, 5);  // as "%.4Le"
}

std::string VerschilTekst(Extended x) {
  if (x == 0) return GetalTekst(0);
  const std::string s = GetalTekst(x);
  return x > 0 ? "+" + s : s;
}

std::string GeheelTekst(Longint x) { return std::to_string(x); }

std::string LeesbaarVerschil(Extended x) {
  const std::string s = LeesbareKans(x);
  return x > 0 ? "+" + s : s;
}
