// The ratio of consecutive probabilities of a distribution, to build its
// terms one from the next.
#pragma once

#include "base/KVTTypes.h"
#include "verdeling/Verdeling.h"

class T_Verhoudingen {
 public:
  explicit T_Verhoudingen(const T_Verdeling& V);
  // P(x = i + 1) / P(x = i), for i below the top of the support.
  Extended Omhoog(Longint i) const;
  // P(x = i - 1) / P(x = i), for i above the bottom of the support.
  Extended Omlaag(Longint i) const;

 private:
  T_Soort soort_;
  Extended n_, r_, rTerug_;  // binomial: p / q and q / p
  Extended lambda_;          // Poisson
  Extended M_, vrij_;        // hypergeometric: M and N - M - n
};

// P(x = i) by one call of the distribution library.
Extended Term(const T_Verdeling& V, Longint i);
