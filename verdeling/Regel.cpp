#include "verdeling/Regel.h"

std::string RegelTekst(const T_Keuze&, const T_Berekening&) { return {}; }
