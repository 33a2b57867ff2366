#include "core/T_MainWindow.h"

// Computes with the chosen or the selected method, shows the record again
// and passes it on.
void T_MainWindow::Bereken() {
  if (OptZoek)
    ZoekMethode();
  else
    BerekenMet(Meth);
  DlgImport();
  KansBerekend();
}
