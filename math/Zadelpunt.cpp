#include "math/Zadelpunt.h"

#include <cmath>

#include "base/ExtendedMath.h"

namespace {

// Exact values, rounded to Extended, where the asymptotic series is too short.
constexpr Extended kKleineFout[16] = {
    0,
    0.08106146679532725821967026L,
    0.04134069595540929409382208L,
    0.02767792568499833914878929L,
    0.02079067210376509311152277L,
    0.01664469118982119216319487L,
    0.01387612882307074799874573L,
    0.01189670994589177009505572L,
    0.01041126526197209649747857L,
    0.009255462182712732917728637L,
    0.008330563433362871256469319L,
    0.007573675487951840794972024L,
    0.006942840107209529865664153L,
    0.006408994188004207068439631L,
    0.005951370112758847735624416L,
    0.00555473355196280137103869L,
};

}  // namespace

Extended StirlingFout(Longint x) {
  if (x < 16) return kKleineFout[x < 0 ? 0 : x];
  // Asymptotic series sum B(2j) / (2j (2j - 1) x^(2j - 1)); from x = 16 on
  // the first omitted term is below 1e-21.
  const Extended xx = x;
  const Extended y = 1 / (xx * xx);
  Extended s = -3617.0L / 122400;
  s = s * y + 1.0L / 156;
  s = s * y - 691.0L / 360360;
  s = s * y + 1.0L / 1188;
  s = s * y - 1.0L / 1680;
  s = s * y + 1.0L / 1260;
  s = s * y - 1.0L / 360;
  s = s * y + 1.0L / 12;
  return s / xx;
}

Extended Afwijking(Extended x, Extended m) {
  if (x == 0) return m;
  const Extended d = x - m;
  const Extended v = d / (x + m);
  if (ext::fabs(v) < 0.5L) {
    // With v = (x - m) / (x + m): log(x / m) = 2 atanh v, so the deviation is
    // d v + 2x (v^3 / 3 + v^5 / 5 + ...), every term small against d v.
    const Extended v2 = v * v;
    Extended s = d * v;
    Extended e = 2 * x * v;
    for (int j = 3; j < 200; j += 2) {  // |v| < 1/2: ends long before
      e = e * v2;
      const Extended s1 = s + e / j;
      if (s1 == s) return s;
      s = s1;
    }
    return s;
  }
  // Far from the mean: no cancellation worth the name; the quotient may leave
  // the range when m is tiny.
  const Extended r = x / m;
  const Extended l = ext::isfinite(r) ? ext::log(r) : ext::log(x) - ext::log(m);
  return x * l + m - x;
}
