#include "interval/Wortel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/ExtendedMath.h"

Extended WortelStijgend(const std::function<Extended(Extended)>& F, Extended Lo, Extended Hi) {
  const auto f = [&F](Extended u) { return F(ext::exp(u)); };
  Extended a = ext::log(Lo), b = ext::log(Hi);
  Extended fa = f(a), fb = f(b);
  if (fa == 0) return Lo;
  if (fb == 0) return Hi;
  Extended c = a, fc = fa, d = b - a, e = d;
  const Extended eps = std::numeric_limits<Extended>::epsilon();
  for (int i = 0; i < 200; ++i) {
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (ext::fabs(fc) < ext::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    // u is a logarithm: an absolute step of eps in u is a relative one in t.
    const Extended tol = 2 * eps * (1 + ext::fabs(b));
    const Extended m = (c - b) / 2;
    if (ext::fabs(m) <= tol || fb == 0) break;
    if (ext::fabs(e) >= tol && ext::fabs(fa) > ext::fabs(fb)) {
      // Inverse quadratic interpolation, or the secant with two points.
      Extended p, q;
      const Extended s = fb / fa;
      if (a == c) {
        p = 2 * m * s;
        q = 1 - s;
      } else {
        const Extended qa = fa / fc, r = fb / fc;
        p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0)
        q = -q;
      else
        p = -p;
      if (2 * p < std::min(3 * m * q - ext::fabs(tol * q), ext::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = m;
        e = m;
      }
    } else {
      d = m;
      e = m;
    }
    a = b;
    fa = fb;
    b += ext::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
    fb = f(b);
  }
  return ext::exp(b);
}
