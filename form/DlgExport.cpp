#include "core/T_MainWindow.h"

// Placeholder until the form pipeline lands.
bool T_MainWindow::DlgExport() { return true; }
