#include "app/T_IntervalWindow.h"
#include "app/T_ToetsWindow.h"
#include "app/T_VerdelingWindow.h"
#include "core/T_MainWindow.h"

void T_MainWindow::KansBerekend() {
  const T_Berekening berekend = BerekeningVan(*this);
  if (Verdeling) Verdeling->Toon(berekend);
  if (Toetsen) Toetsen->Volg(berekend);
  if (Interval) Interval->Volg(berekend);
}
