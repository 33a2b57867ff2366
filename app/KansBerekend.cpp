#include "app/T_VerdelingWindow.h"
#include "core/T_MainWindow.h"

void T_MainWindow::KansBerekend() {
  if (Verdeling) Verdeling->Toon(BerekeningVan(*this));
}
