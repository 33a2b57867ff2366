// P as the form shows it in the field "P =".
#pragma once

#include <string>

#include "base/KVTTypes.h"

// Five decimals, at least 7 and at most C_MaxRealStr characters.
std::string KansTekst(Extended kans);
