#include "app/T_ToetsWindow.h"
#include "app/ToonVenster.h"
#include "core/T_MainWindow.h"

// "Hypothese toetsen…": opens the "Toetsen" window beside the form, or
// brings the open one to the front. The form stays usable meanwhile.
void T_MainWindow::CMHypotheseToetsen(TMessage&) {
  if (Toetsen) ToonVenster(*Toetsen);
}
