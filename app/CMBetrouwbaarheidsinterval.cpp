#include "app/T_IntervalWindow.h"
#include "core/T_MainWindow.h"
#include "platform/TApplication.h"

// "Betrouwbaarheidsinterval…": opens the window beside the form, or brings
// the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMBetrouwbaarheidsinterval(TMessage&) {
  if (!Interval) return;
  // Until intervals were made, the window opens with those of the form's
  // last computation.
  if (!Interval->Uitkomst() && Interval->Melding().empty()) Interval->Volg(BerekeningVan(*this));
  if (!Interval->HWindow) {
    Interval->Status = 0;
    if (!Interval->Create()) {
      if (Application) Application->Error(Interval->Status);
      return;
    }
  }
  Interval->Show(sw_ShowNormal);
}
