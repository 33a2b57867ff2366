#include "base/ProgrammingError.h"
#include "core/T_MainWindow.h"

// Runs the method routine of code M; any other code is a programming error.
void T_MainWindow::BerekenMet(T_Meth M) {
  switch (M) {
    case id_BinomiaalFormule: BinomiaalFormule(); break;
    case id_BinomiaalNormaal: BinomiaalNormaal(); break;
    case id_PoissonFormule: PoissonFormule(); break;
    case id_PoissonNormaal: PoissonNormaal(); break;
    case id_Hypergeometrisch: HyperGeometrisch(); break;
    default: ProgrammingError("onbekende methode", M);
  }
}
