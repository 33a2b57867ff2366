// P to 21 significant digits, exponent form.
#pragma once

#include <string>

#include "base/KVTTypes.h"

std::string PreciesText(Extended Value);
