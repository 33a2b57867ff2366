// The rules of thumb of "Zoek methode" as a decision on the record's values
// alone: which method they pick, which rule decided, and the values that
// rule compared. ZoekMethode runs the method named here; the "Verdeling"
// window explains the choice from the same decision.
#pragma once

#include "base/KVTTypes.h"
#include "core/T_Codes.h"

// The rule that decided, in the order the rules are tried.
enum class T_Regel {
  KleinePopulatie,         // dependent draws and 10 n > N: hypergeometric
  PoissonNormaal,          // n > 10, p < 0.1 and n p > 10
  PoissonKleinGemiddelde,  // n > 10, p < 0.1 and n p <= 10: binomial formula
  GeenSpreiding,           // p is 0 or 1: binomial formula
  BinomiaalNormaal,        // (1 - q) 9 / q <= n: binomial, normal approximation
  BinomiaalFormule,        // (1 - q) 9 / q > n: binomial formula
};

struct T_Keuze {
  T_Meth Meth;    // the method picked
  T_Regel Regel;  // the rule that decided
  // The values compared, each set once its rule has been reached:
  Longint TienN;             // 10 n, only with dependent draws (0 otherwise)
  Extended np;               // n p, on the Poisson side
  Extended q;                // the smaller of p and 1 - p, on the binomial side
  Extended drempel;          // (1 - q) 9 / q, on the binomial side with q > 0
  bool drempelBuitenBereik;  // the threshold overflowed the Extended range
};

// The choice for these values of the record. Npop is read only when
// OptOnafh is false.
T_Keuze KiesMethode(bool OptOnafh, Longint n, Longint Npop, Extended p);
