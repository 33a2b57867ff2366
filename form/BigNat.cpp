#include "form/BigNat.h"

#include <algorithm>
#include <bit>

BigNat::BigNat(std::uint64_t Value) {
  while (Value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(Value));
    Value >>= 32;
  }
}

void BigNat::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigNat::MulSmall(std::uint32_t Factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    carry += std::uint64_t(limb) * Factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigNat::MulPow5(unsigned Exp) {
  constexpr std::uint32_t kPow5_13 = 1220703125u;  // the largest power of 5 in 32 bits
  for (; Exp >= 13; Exp -= 13) MulSmall(kPow5_13);
  std::uint32_t rest = 1;
  for (; Exp > 0; --Exp) rest *= 5;
  MulSmall(rest);
}

void BigNat::ShiftLeft(std::size_t Bits) {
  if (limbs_.empty()) return;
  const std::size_t words = Bits / 32;
  const unsigned bits = Bits % 32;
  if (bits != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - bits);
      limb = (limb << bits) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), words, 0);
}

void BigNat::ShiftRight1() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
    limbs_[i] = (limbs_[i] >> 1) | high;
  }
  Trim();
}

void BigNat::Sub(const BigNat& Other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t d = std::int64_t(limbs_[i]) - borrow -
                     (i < Other.limbs_.size() ? std::int64_t(Other.limbs_[i]) : 0);
    borrow = d < 0 ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
  }
  Trim();
}

std::size_t BigNat::BitLength() const {
  if (limbs_.empty()) return 0;
  return 32 * limbs_.size() - std::countl_zero(limbs_.back());
}

bool BigNat::Bit(std::size_t Index) const {
  const std::size_t word = Index / 32;
  return word < limbs_.size() && ((limbs_[word] >> (Index % 32)) & 1u) != 0;
}

bool BigNat::AnyBitBelow(std::size_t Index) const {
  const std::size_t word = std::min(Index / 32, limbs_.size());
  for (std::size_t i = 0; i < word; ++i)
    if (limbs_[i] != 0) return true;
  if (word < limbs_.size() && Index % 32 != 0)
    return (limbs_[word] & ((1u << (Index % 32)) - 1)) != 0;
  return false;
}

std::uint64_t BigNat::Bits64(std::size_t Index) const {
  std::uint64_t v = 0;
  for (unsigned i = 0; i < 64; ++i)
    if (Bit(Index + i)) v |= std::uint64_t(1) << i;
  return v;
}

int Compare(const BigNat& A, const BigNat& B) {
  if (A.limbs_.size() != B.limbs_.size()) return A.limbs_.size() < B.limbs_.size() ? -1 : 1;
  for (std::size_t i = A.limbs_.size(); i-- > 0;)
    if (A.limbs_[i] != B.limbs_[i]) return A.limbs_[i] < B.limbs_[i] ? -1 : 1;
  return 0;
}
