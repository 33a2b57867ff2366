#include "core/T_MainWindow.h"

// Placeholder until the form pipeline lands.
void T_MainWindow::DlgImport() {}
