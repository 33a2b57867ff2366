#include "core/T_MainWindow.h"

// "Bereken kans": read and validate the form, compute with the chosen or
// the selected method, and show the record again.
void T_MainWindow::IDBereken(TMessage&) {
  if (!DlgExport()) return;
  if (OptZoek)
    ZoekMethode();
  else
    BerekenMet(Meth);
  DlgImport();
}
