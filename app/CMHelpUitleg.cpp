#include "core/T_MainWindow.h"
#include "platform/TApplication.h"
#include "resources/ResourceIds.h"

// The explanation dialog, modal to the main window; the application object
// disposes of the dialog object. The end code does not matter.
void T_MainWindow::CMHelpUitleg(TMessage&) {
  if (Application) Application->ExecDialog(new TDialog(this, DLG_UITLEG));
}
