#include "core/T_MainWindow.h"

// "Bereken kans": read and validate the form, then compute.
void T_MainWindow::IDBereken(TMessage&) {
  if (DlgExport()) Bereken();
}
