// The functions of <cmath> on Extended, the one way the program calls them:
// for the hardware's long double the C library's x87 versions, for the
// software format those of base/Extended80Math.h.
#pragma once

#include <cmath>

#include "base/KVTTypes.h"

namespace ext {

#define KVT_EXT_UNARY(R, name) \
  inline R name(Extended x) {  \
    using std::name;           \
    return name(x);            \
  }
KVT_EXT_UNARY(Extended, exp)
KVT_EXT_UNARY(Extended, expm1)
KVT_EXT_UNARY(Extended, log)
KVT_EXT_UNARY(Extended, log1p)
KVT_EXT_UNARY(Extended, log10)
KVT_EXT_UNARY(Extended, sqrt)
KVT_EXT_UNARY(Extended, fabs)
KVT_EXT_UNARY(Extended, floor)
KVT_EXT_UNARY(Extended, ceil)
KVT_EXT_UNARY(Extended, trunc)
KVT_EXT_UNARY(Extended, nearbyint)
KVT_EXT_UNARY(bool, isnan)
KVT_EXT_UNARY(bool, isinf)
KVT_EXT_UNARY(bool, isfinite)
KVT_EXT_UNARY(bool, signbit)
#undef KVT_EXT_UNARY

inline Extended pow(Extended x, Extended y) {
  using std::pow;
  return pow(x, y);
}
inline Extended ldexp(Extended x, int e) {
  using std::ldexp;
  return ldexp(x, e);
}
inline Extended frexp(Extended x, int* e) {
  using std::frexp;
  return frexp(x, e);
}

}  // namespace ext
