// TextToLong on any text: the same answer as the plain reference parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "form/NumberText.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ReferenceLong.h"

// Gives the raw input to both parsers as one string and compares first whether they accept it,
// then the values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // The explicit Size keeps null bytes inside the text.
  const std::string text(reinterpret_cast<const char*>(Data), Size);
  const std::optional<Longint> got = TextToLong(text);
  const std::optional<Longint> want = ReferenceTextToLong(text);
  // Comes first because the value check below tests only got before reading both.
  FUZZ_CHECK(got.has_value() == want.has_value(), "'%s': valid %d, reference %d", text.c_str(),
             got.has_value(), want.has_value());
  if (got) FUZZ_CHECK(*got == *want, "'%s': %d, reference %d", text.c_str(), *got, *want);
  return 0;
}
