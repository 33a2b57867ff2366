#include "app/T_GrensDialog.h"
#include "core/T_MainWindow.h"
#include "platform/TApplication.h"

// "Grens zoeken", modal to the main window; the application object
// disposes of the dialog object.
void T_MainWindow::CMVerdelingGrens(TMessage&) {
  if (Application) Application->ExecDialog(new T_GrensDialog(this));
}
