#include "form/PowerOfTen.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/ExtendedMath.h"
#include "form/BigNat.h"

namespace {

// 10^e = 5^e * 2^e: round the exact 5^e to 64 significant bits, then scale
// by the power of two, which is exact in the normal range.
std::vector<Extended> MakeTable() {
  std::vector<Extended> table;
  table.reserve(C_MaxPowerOfTen + 1);
  BigNat pow5(1);
  for (int e = 0; e <= C_MaxPowerOfTen; ++e) {
    if (e > 0) pow5.MulSmall(5);
    const long long len = static_cast<long long>(pow5.BitLength());
    std::uint64_t sig;
    long long shift = len - 64;  // 5^e is about sig * 2^shift
    if (shift <= 0) {
      sig = pow5.Bits64(0) << -shift;
    } else {
      sig = pow5.Bits64(static_cast<std::size_t>(shift));
      const auto below = static_cast<std::size_t>(shift - 1);
      if (pow5.Bit(below) && (pow5.AnyBitBelow(below) || (sig & 1u) != 0)) {
        if (++sig == 0) {
          sig = std::uint64_t(1) << 63;
          ++shift;
        }
      }
    }
    table.push_back(ext::ldexp(static_cast<Extended>(sig), static_cast<int>(shift + e)));
  }
  return table;
}

}  // namespace

Extended PowerOfTen(long long Exp) {
  static const std::vector<Extended> table = MakeTable();
  if (Exp > C_MaxPowerOfTen) return std::numeric_limits<Extended>::infinity();
  return table[static_cast<std::size_t>(Exp)];
}
