#include "app/T_VerdelingWindow.h"
#include "app/ToonVenster.h"
#include "core/T_MainWindow.h"

// "Grafiek en tabel": opens the "Verdeling" window beside the form, or
// brings the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMVerdelingGrafiek(TMessage&) {
  if (Verdeling) ToonVenster(*Verdeling);
}
