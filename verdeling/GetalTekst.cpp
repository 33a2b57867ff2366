#include "verdeling/GetalTekst.h"

#include <cmath>
#include <cstdio>

#include "base/ExtendedMath.h"
#include "form/NumberText.h"

std::string GetalTekst(Extended x) {
  const Extended a = ext::fabs(x);
  if (x == 0 || (a >= 0.000005L && a < 1e15L)) return RealToText(x + 0.0L, 0, 5, 40);
  if (!ext::isfinite(x)) return x > 0 ? "buiten het bereik" : "-buiten het bereik";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.4Le", x);
  return buf;
}

std::string VerschilTekst(Extended x) {
  if (x == 0) return GetalTekst(0);
  const std::string s = GetalTekst(x);
  return x > 0 ? "+" + s : s;
}
