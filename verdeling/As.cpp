#include "verdeling/As.h"

T_As AsIndeling(Extended, Extended, int, Extended) { return {}; }
