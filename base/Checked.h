// Signed 32-bit arithmetic on counts with overflow detection.
//
// Validated input never overflows; if it ever happens the program stops with
// a clear report instead of computing with a wrapped value.
#pragma once

#include "base/KVTTypes.h"

[[noreturn]] void IntegerOverflow();

inline Longint CheckedAdd(Longint a, Longint b) {
  Longint r;
  if (__builtin_add_overflow(a, b, &r)) IntegerOverflow();
  return r;
}

inline Longint CheckedSub(Longint a, Longint b) {
  Longint r;
  if (__builtin_sub_overflow(a, b, &r)) IntegerOverflow();
  return r;
}

inline Longint CheckedMul(Longint a, Longint b) {
  Longint r;
  if (__builtin_mul_overflow(a, b, &r)) IntegerOverflow();
  return r;
}

inline Longint CheckedAbs(Longint a) { return a < 0 ? CheckedSub(0, a) : a; }
