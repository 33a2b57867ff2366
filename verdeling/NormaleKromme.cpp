#include "verdeling/NormaleKromme.h"

Extended NormaleDichtheid(Extended, Extended, Extended) { return 0; }
T_NormaleKromme NormaleKromme(const T_Berekening&, T_Meth, Extended, Extended, int) { return {}; }
