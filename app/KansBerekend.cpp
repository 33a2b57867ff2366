#include "core/T_MainWindow.h"
#include "verdeling/T_VerdelingWindow.h"

void T_MainWindow::KansBerekend() {
  if (Verdeling) Verdeling->Toon(BerekeningVan(*this));
}
