#include "verdeling/Staven.h"

#include <algorithm>
#include <cstddef>

#include "math/KVTMath.h"

namespace {

// Beyond a term this far below the top the rest of a tail weighs far less
// than C_Staart: the terms fall at least geometrically from there.
constexpr Extended C_Verwaarloosbaar = 0x1p-80L;

// The terms of R (inside the support, holding the top T) built outwards
// from the library's term at T; index i - R.lo. With Afkappen the walk
// ends in each direction once a term falls below C_Verwaarloosbaar times
// the top term, and R shrinks to the counts reached.
std::vector<Extended> Bouw(const T_Verdeling& V, T_Bereik& R, Longint T, bool Afkappen) {
  const T_Verhoudingen f(V);
  const Extended top = Term(V, T);
  const Extended ondergrens = Afkappen ? top * C_Verwaarloosbaar : 0;
  std::vector<Extended> omlaag;  // T - 1, T - 2, ...
  Longint lo = T;
  for (Extended x = top; lo > R.lo && x > ondergrens;) {
    x = x * f.Omlaag(lo--);
    omlaag.push_back(x);
  }
  std::vector<Extended> t(omlaag.rbegin(), omlaag.rend());
  t.push_back(top);
  Longint hi = T;
  for (Extended x = top; hi < R.hi && x > ondergrens;) {
    x = x * f.Omhoog(hi++);
    t.push_back(x);
  }
  // Without Afkappen the walk ends only where the terms reach 0.
  t.resize(static_cast<std::size_t>(Afkappen ? hi - lo + 1 : R.hi - lo + 1), 0);
  if (!Afkappen) {
    t.insert(t.begin(), static_cast<std::size_t>(lo - R.lo), 0);
    return t;
  }
  R = {lo, hi};
  return t;
}

}  // namespace

T_Bereik GetoondeAantallen(const T_Verdeling& V, Longint k) {
  T_Bereik r = V.drager;
  const std::vector<Extended> t = Bouw(V, r, Top(V), true);
  // The first count where the mass from below passes C_Staart, and the last
  // where the mass from above does; what lies beyond the terms built is
  // negligible.
  Longint lo = r.lo, hi = r.hi;
  Extended s = 0;
  for (std::size_t j = 0; j < t.size(); ++j) {
    s = s + t[j];
    if (s > C_Staart) {
      lo = r.lo + static_cast<Longint>(j);
      break;
    }
  }
  s = 0;
  for (std::size_t j = t.size(); j-- > 0;) {
    s = s + t[j];
    if (s > C_Staart) {
      hi = r.lo + static_cast<Longint>(j);
      break;
    }
  }
  return {std::min(lo, k), std::max(hi, k)};
}

std::vector<Extended> Staven(const T_Verdeling& V, T_Bereik R) {
  std::vector<Extended> staven(static_cast<std::size_t>(R.hi - R.lo + 1), 0);
  T_Bereik binnen{std::max(R.lo, V.drager.lo), std::min(R.hi, V.drager.hi)};
  if (binnen.Leeg()) return staven;
  const Longint T = std::clamp(Top(V), binnen.lo, binnen.hi);
  const std::vector<Extended> t = Bouw(V, binnen, T, false);
  std::copy(t.begin(), t.end(), staven.begin() + (binnen.lo - R.lo));
  return staven;
}
