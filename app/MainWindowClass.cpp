#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"

const char* T_MainWindow::GetClassName() { return "KVTMAIN"; }

// The dialog window's class, with the program's own icon.
void T_MainWindow::GetWindowClass(TWndClass& AWndClass) {
  TDlgWindow::GetWindowClass(AWndClass);
  AWndClass.hIcon = ICO_MAINWIN;
}
