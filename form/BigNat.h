// A small unbounded natural number for the exact parts of the number
// formats: powers of ten and the decimal digits of an Extended value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BigNat {
 public:
  explicit BigNat(std::uint64_t Value = 0);

  void MulSmall(std::uint32_t Factor);
  // Multiplies by 5 to the power Exp.
  void MulPow5(unsigned Exp);
  void ShiftLeft(std::size_t Bits);
  void ShiftRight1();
  // Subtracts Other, which must not be larger.
  void Sub(const BigNat& Other);

  std::size_t BitLength() const;
  bool Bit(std::size_t Index) const;
  // Whether any bit below Index is set.
  bool AnyBitBelow(std::size_t Index) const;
  // The 64 bits from Index upwards.
  std::uint64_t Bits64(std::size_t Index) const;

  friend int Compare(const BigNat& A, const BigNat& B);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zeros
};
