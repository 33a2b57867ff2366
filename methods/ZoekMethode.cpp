#include "core/KiesMethode.h"
#include "core/T_MainWindow.h"

// Picks a method by rules of thumb and runs it; the method records its own
// code in Meth, which is how the choice becomes visible.
void T_MainWindow::ZoekMethode() { BerekenMet(KiesMethode(OptOnafh, n, Npop, p).Meth); }
