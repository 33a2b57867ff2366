#include <cassert>

#include "core/T_MainWindow.h"
#include "form/T_MainDlgBuf.h"

// DlgInit makes the buffer before anything can use it, DlgTerm drops it
// with the window object.
T_MainDlgBuf& T_MainWindow::DlgBuf() {
  assert(TransferBuffer);
  return *static_cast<T_MainDlgBuf*>(TransferBuffer);
}

const T_MainDlgBuf& T_MainWindow::DlgBuf() const {
  assert(TransferBuffer);
  return *static_cast<const T_MainDlgBuf*>(TransferBuffer);
}
