#include "app/T_ToetsWindow.h"
#include "core/T_MainWindow.h"
#include "platform/TApplication.h"

// "Hypothese toetsen…": opens the "Toetsen" window beside the form, or
// brings the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMHypotheseToetsen(TMessage&) {
  if (!Toetsen) return;
  // Until a test has run, the window opens with the test of the form's
  // last computation.
  if (!Toetsen->Getoetst() && Toetsen->Melding().empty()) Toetsen->Volg(BerekeningVan(*this));
  if (!Toetsen->HWindow) {
    Toetsen->Status = 0;
    if (!Toetsen->Create()) {
      if (Application) Application->Error(Toetsen->Status);
      return;
    }
  }
  Toetsen->Show(sw_ShowNormal);
}
