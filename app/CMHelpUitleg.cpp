#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"

// The explanation dialog, modal to the main window.
void T_MainWindow::CMHelpUitleg(TMessage&) {
  TDialog* dialog = new TDialog(this, DLG_UITLEG);
  dialog->Execute();
  delete dialog;
}
