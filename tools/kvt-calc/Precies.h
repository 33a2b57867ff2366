// P to 21 significant digits, exponent form.
#pragma once

#include <string>

#include "math/KVTTypes.h"

std::string PreciesText(Extended Value);
