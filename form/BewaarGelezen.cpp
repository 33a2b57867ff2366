#include "core/T_MainWindow.h"
#include "form/LeesFormulier.h"

void BewaarGelezen(const T_Gelezen& G, T_MainWindow& W) {
  NaarRecord(G.Record, W);
  W.OptZoek = G.OptZoek;
}
