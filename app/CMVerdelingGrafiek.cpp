#include "app/T_VerdelingWindow.h"
#include "core/T_MainWindow.h"
#include "platform/TApplication.h"

// "Grafiek en tabel": opens the "Verdeling" window beside the form, or
// brings the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMVerdelingGrafiek(TMessage&) {
  if (!Verdeling) return;
  if (!Verdeling->HWindow) {
    Verdeling->Status = 0;
    if (!Verdeling->Create()) {
      if (Application) Application->Error(Verdeling->Status);
      return;
    }
  }
  Verdeling->Show(sw_ShowNormal);
}
