#include "core/T_MainWindow.h"

// "Bereken kans": read and validate the form, compute with the chosen or
// the selected method, show the record again and pass it on.
void T_MainWindow::IDBereken(TMessage&) {
  if (!DlgExport()) return;
  if (OptZoek)
    ZoekMethode();
  else
    BerekenMet(Meth);
  DlgImport();
  KansBerekend();
}
