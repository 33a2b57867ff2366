#include "verdeling/Inhoud.h"

T_Inhoud VerdelingInhoud(const T_Berekening& B) {
  T_Inhoud c;
  c.berekening = B;
  return c;
}
