#include "base/ProgrammingError.h"
#include "core/MethodeRoutine.h"
#include "core/T_MainWindow.h"

// "Bereken kans": read and validate the form, compute with the chosen or
// the selected method, and show the record again.
void T_MainWindow::IDBereken(TMessage&) {
  if (!DlgExport()) return;
  if (OptZoek) {
    ZoekMethode();
  } else {
    const T_MethodeRoutine routine = MethodeRoutine(Meth);
    if (!routine) ProgrammingError("onbekende methode", Meth);
    (this->*routine)();
  }
  DlgImport();
}
