// Numbers in the window's texts.
#pragma once

#include <string>

#include "base/KVTTypes.h"

// Five decimals as the form writes p; a value that would show as zero
// without being zero, or one of 10^15 or more, in exponent form with four
// decimals ("1.2346e-07").
std::string GetalTekst(Extended x);

// A count in decimal digits, "-" for a negative one: "20", "-1".
std::string GeheelTekst(Longint x);

// GetalTekst with a sign: "+0.00123", "-1.2000e-07", "0.00000" for zero.
std::string VerschilTekst(Extended x);

// A difference of two probabilities with its sign, as LeesbareKans writes
// a probability: "+0.00123", "-2.6·10⁻⁹", "0" for none.
std::string LeesbaarVerschil(Extended x);
