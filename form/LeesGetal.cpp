/*
 * Converts one field's text, tests it against its range and either stores the number or records
 * the refusal in G, leaving Value untouched.
 */
#include <cmath>
#include <optional>

#include "base/ExtendedMath.h"
#include "form/LeesFormulier.h"
#include "form/NumberText.h"
#include "resources/ResourceIds.h"

namespace {

// The message of each field the form validates.
const char* Melding(int Veld) {
  switch (Veld) {
    case id_n: return "n ongeldig";
    case id_k: return "k ongeldig";
    case id_p: return "p ongeldig";
    default: return "N ongeldig";
  }
}

// Returns false in every case, so a reader can refuse and return in one statement.
bool Weiger(T_Gelezen& G, int Veld) {
  G.Melding = Melding(Veld);
  G.Veld = Veld;
  return false;
}

}  // namespace

bool LeesLong(T_Gelezen& G, int Veld, std::string_view Text, Longint& Value, Longint Min,
              Longint Max) {
  const std::optional<Longint> v = TextToLong(Text);
  if (!v || *v < Min || *v > Max) return Weiger(G, Veld);
  Value = *v;
  return true;
}

// A value that is not a number lies in no range.
bool LeesReal(T_Gelezen& G, int Veld, std::string_view Text, Extended& Value, Extended Min,
              Extended Max) {
  const std::optional<Extended> v = TextToReal(Text);
  // NaN compares false with both bounds, so without its own test it would pass as in range.
  if (!v || ext::isnan(*v) || *v < Min || *v > Max) return Weiger(G, Veld);
  Value = *v;
  return true;
}
