#include "core/T_MainWindow.h"

T_MainWindow::T_MainWindow(TWindowsObject* AParent, TResName AName)
    : TDlgWindow(AParent, std::move(AName)) {
  MathInit();
  DlgInit();
}

// MathTerm and DlgTerm first; the dialog window's destructor then destroys
// the window and disposes of the control objects.
T_MainWindow::~T_MainWindow() {
  MathTerm();
  DlgTerm();
}
