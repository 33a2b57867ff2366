#include "core/MethodeRoutine.h"

T_MethodeRoutine MethodeRoutine(T_Meth Meth) {
  switch (Meth) {
    case id_BinomiaalFormule: return &T_MainWindow::BinomiaalFormule;
    case id_BinomiaalNormaal: return &T_MainWindow::BinomiaalNormaal;
    case id_PoissonFormule: return &T_MainWindow::PoissonFormule;
    case id_PoissonNormaal: return &T_MainWindow::PoissonNormaal;
    case id_Hypergeometrisch: return &T_MainWindow::HyperGeometrisch;
    default: return nullptr;
  }
}
