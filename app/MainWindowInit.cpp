#include "core/T_MainWindow.h"

#include "app/T_IntervalWindow.h"
#include "app/T_SteekproefplanWindow.h"
#include "app/T_ToetsWindow.h"
#include "app/T_VerdelingWindow.h"

T_MainWindow::T_MainWindow(TWindowsObject* AParent, TResName AName)
    : TDlgWindow(AParent, std::move(AName)) {
  MathInit();
  DlgInit();
  // The window shows the start record's computation until the first one.
  Verdeling = new T_VerdelingWindow(this, BerekeningVan(*this));
  // The test window's object; its first test is made when it opens.
  Toetsen = new T_ToetsWindow(this);
  // The interval window's object; its first intervals are made when it opens.
  Interval = new T_IntervalWindow(this);
  // The sampling plan window's object; it takes the form's values when it
  // first opens.
  Steekproefplan = new T_SteekproefplanWindow(this);
}

// MathTerm and DlgTerm first; the dialog window's destructor then destroys
// the window and disposes of the control objects.
T_MainWindow::~T_MainWindow() {
  MathTerm();
  DlgTerm();
}
