#include "verdeling/Methoden.h"

T_Methoden Methoden(const T_Berekening&) { return {}; }
