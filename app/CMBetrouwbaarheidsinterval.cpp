#include "app/T_IntervalWindow.h"
#include "app/ToonVenster.h"
#include "core/T_MainWindow.h"

// "Betrouwbaarheidsinterval…": opens the window beside the form, or brings
// the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMBetrouwbaarheidsinterval(TMessage&) {
  if (Interval) ToonVenster(*Interval);
}
