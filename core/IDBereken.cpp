#include "core/T_MainWindow.h"

// "Bereken kans": read and validate the form, compute with the chosen or
// the selected method, show the record again and pass it on.
void T_MainWindow::IDBereken(TMessage&) {
  if (!DlgExport()) return;
  if (OptZoek) {
    ZoekMethode();
  } else {
    switch (Meth) {
      case id_BinomiaalFormule: BinomiaalFormule(); break;
      case id_BinomiaalNormaal: BinomiaalNormaal(); break;
      case id_PoissonFormule: PoissonFormule(); break;
      case id_PoissonNormaal: PoissonNormaal(); break;
      case id_Hypergeometrisch: HyperGeometrisch(); break;
      default: break;
    }
  }
  DlgImport();
  KansBerekend();
}
