#include "teken/Tekenaar.h"

#include <algorithm>

namespace {

// The length of the UTF-8 sequence that starts with Lead (1 for a stray
// continuation byte, so that a walk always moves on).
std::size_t SequenceLength(unsigned char Lead) {
  if (Lead >= 0xF0) return 4;
  if (Lead >= 0xE0) return 3;
  if (Lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string T_Tekenaar::Ingekort(const std::string& Tekst, double Vak, bool Vet) const {
  if (Breedte(Tekst, Vet) <= Vak) return Tekst;
  const std::string ellipsis = "…";
  // The longest run of whole characters that fits with the ellipsis.
  std::string best;
  for (std::size_t end = 0; end < Tekst.size();) {
    end = std::min(Tekst.size(), end + SequenceLength(static_cast<unsigned char>(Tekst[end])));
    const std::string candidate = Tekst.substr(0, end) + ellipsis;
    if (Breedte(candidate, Vet) > Vak) break;
    best = candidate;
  }
  return best.empty() && Breedte(ellipsis, Vet) <= Vak ? ellipsis : best;
}
