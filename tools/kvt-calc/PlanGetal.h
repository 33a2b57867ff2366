// The numbers of kvt-calc's "Steekproefplan" texts.
#pragma once

#include <string>

#include "base/KVTTypes.h"

// Six significant digits as "%.6Lg" writes them ("0.00713187", "648.675",
// "1.5e-07"), the digits computed exactly on every target.
std::string ZesCijfers(Extended x);
