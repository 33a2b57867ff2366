#include "app/T_SteekproefplanWindow.h"
#include "app/ToonVenster.h"
#include "core/T_MainWindow.h"

// "Steekproefplan…": opens the "Steekproefplan" window beside the form, or
// brings the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMSteekproefplan(TMessage&) {
  if (!Steekproefplan) return;
  // The first time, the window starts from the form's values.
  if (!Steekproefplan->VanFormulier()) Steekproefplan->NeemFormulier();
  ToonVenster(*Steekproefplan);
}
