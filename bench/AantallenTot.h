// The counts of a search grid that a sample of n can hold, each once and
// in rising order.
#pragma once

#include <algorithm>
#include <vector>

#include "base/KVTTypes.h"

inline std::vector<Longint> AantallenTot(Longint n, const std::vector<Longint>& Kandidaten) {
  std::vector<Longint> w;
  for (Longint k : Kandidaten)
    if (k >= 0 && k <= n) w.push_back(k);
  std::sort(w.begin(), w.end());
  w.erase(std::unique(w.begin(), w.end()), w.end());
  return w;
}
