#include "verdeling/Titel.h"

std::vector<std::string> Titel(const T_Berekening&, const T_Verdeling&, const T_Methoden&) { return {}; }
