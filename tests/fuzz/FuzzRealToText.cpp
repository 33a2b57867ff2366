// RealToText on every 80-bit pattern: NaNs, infinities, denormals,
// pseudo-denormals, unnormals and ordinary values. The text of the form
// (width 7, 5 decimals, at most 7 characters) is always 7 characters; for
// any width, decimals and length the text is the layout of the value's 18
// significant digits as glibc's printf gives them, padded and cut.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "form/NumberText.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The magnitude's 18 significant digits and the power of ten of the first.
struct Digits {
  std::string d = std::string(18, '0');
  int E = 0;
};

Digits ToDigits(Extended Magnitude) {
  Digits x;
  if (Magnitude == 0) return x;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", Magnitude);  // d.ddddddddddddddddde+X
  x.d = std::string(1, buf[0]) + std::string(buf + 2, 17);
  x.E = std::atoi(buf + 20);
  return x;
}

// Adds one unit in the last place of a string of decimal digits.
void Increment(std::string& Number) {
  int i = static_cast<int>(Number.size()) - 1;
  for (; i >= 0 && Number[i] == '9'; --i) Number[i] = '0';
  if (i >= 0)
    ++Number[i];
  else
    Number.insert(0, 1, '1');
}

// Fixed form, rounded half away from zero on the 18 digits; exponent form
// from 10^36 on or for negative Decimals.
std::string Layout(const Digits& x, bool Negative, int Decimals) {
  if (Decimals < 0 || x.E >= 36) {
    std::string s = Negative ? "-" : " ";
    s += x.d.substr(0, 1) + "." + x.d.substr(1) + "E" + (x.E < 0 ? "-" : "+");
    char e[8];
    std::snprintf(e, sizeof e, "%04d", std::abs(x.E));
    return s + e;
  }
  std::string whole, fraction;
  if (x.E >= 0) {
    whole = x.d.substr(0, std::size_t(x.E) + 1);
    whole.resize(std::size_t(x.E) + 1, '0');
    if (std::size_t(x.E) + 1 < x.d.size()) fraction = x.d.substr(std::size_t(x.E) + 1);
  } else {
    whole = "0";
    fraction = std::string(std::size_t(-x.E - 1), '0') + x.d;
  }
  if (fraction.size() > std::size_t(Decimals)) {
    const bool up = fraction[std::size_t(Decimals)] >= '5';
    fraction.resize(std::size_t(Decimals));
    std::string all = whole + fraction;
    if (up) Increment(all);
    whole = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(whole.size());
  }
  fraction.resize(std::size_t(Decimals), '0');
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  return (Negative ? "-" : "") + whole + (Decimals > 0 ? "." + fraction : "");
}

std::string PadAndCut(std::string s, int Width, int MaxLen) {
  if (MaxLen < 0) MaxLen = 0;
  const int pad = Width < MaxLen ? Width : MaxLen;
  if (int(s.size()) < pad) s.insert(0, std::size_t(pad) - s.size(), ' ');
  if (int(s.size()) > MaxLen) s.resize(std::size_t(MaxLen));
  return s;
}

// The texts that a pattern may give; Second is empty, or a second text
// that is also right (an unnormal may be taken as not a number).
struct Expected {
  std::string first, second;
};

Expected Expect(const unsigned char* Bits, int Width, int Decimals, int MaxLen) {
  std::uint64_t significand;
  std::memcpy(&significand, Bits, 8);
  const unsigned top = Bits[8] | unsigned(Bits[9]) << 8;
  const int exponent = int(top & 0x7FFF);
  const bool negative = (top & 0x8000) != 0;
  const bool integerBit = (significand >> 63) != 0;

  if (exponent == 0x7FFF) {
    if (significand == std::uint64_t(1) << 63)
      return {PadAndCut(negative ? "-INF" : "INF", Width, MaxLen), {}};
    return {PadAndCut("NAN", Width, MaxLen), {}};
  }
  // A zero exponent field and a zero significand have only zero digits.
  Extended magnitude = 0;
  if (exponent != 0 && significand != 0)
    magnitude = std::ldexp(static_cast<Extended>(significand), exponent - 16383 - 63);
  Expected e{PadAndCut(Layout(ToDigits(magnitude), negative, Decimals), Width, MaxLen), {}};
  if (exponent != 0 && !integerBit) e.second = PadAndCut("NAN", Width, MaxLen);
  return e;
}

// ldexp rounds an unnormal whose value lies among the denormals; only its
// fixed form with few decimals (all zeros) is then certain.
bool Exact(const unsigned char* Bits, int Decimals) {
  std::uint64_t significand;
  std::memcpy(&significand, Bits, 8);
  const int exponent = int((Bits[8] | unsigned(Bits[9]) << 8) & 0x7FFF);
  if (exponent == 0 || exponent == 0x7FFF || significand >> 63) return true;
  if (Decimals >= 0 && Decimals < 4900) return true;
  if (significand == 0) return true;
  const int top = 63 - std::countl_zero(significand);
  return exponent - 63 + top >= 1;
}

void Check(const unsigned char* Bits, int Width, int Decimals, int MaxLen) {
  Extended value = 0;
  std::memcpy(&value, Bits, 10);
  const std::string got = RealToText(value, Width, Decimals, MaxLen);
  if (!Exact(Bits, Decimals)) return;
  const Expected want = Expect(Bits, Width, Decimals, MaxLen);
  FUZZ_CHECK(got == want.first || (!want.second.empty() && got == want.second),
             "pattern %02x%02x %02x%02x%02x%02x%02x%02x%02x%02x, %d %d %d: '%s', expected '%s'",
             Bits[9], Bits[8], Bits[7], Bits[6], Bits[5], Bits[4], Bits[3], Bits[2], Bits[1],
             Bits[0], Width, Decimals, MaxLen, got.c_str(), want.first.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  unsigned char bits[10] = {};
  std::memcpy(bits, Data, Size < 10 ? Size : 10);

  // The form's own format: always 7 characters.
  Extended value = 0;
  std::memcpy(&value, bits, 10);
  const std::string shown = RealToText(value, 7, 5, 7);
  FUZZ_CHECK(shown.size() == 7, "'%s' is not 7 characters", shown.c_str());
  Check(bits, 7, 5, 7);

  // Further bytes choose width, decimals and length.
  if (Size >= 13) {
    const int width = Data[10] % 50 - 4;
    const int decimals = Data[11] % 40 - 4;
    const int maxLen = Data[12] % 80 - 4;
    Check(bits, width, decimals, maxLen);
  }
  return 0;
}
