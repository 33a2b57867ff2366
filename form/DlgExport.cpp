#include "core/T_MainWindow.h"
#include "form/LeesFormulier.h"

// Reads the controls into the buffer and the buffer into the record, as
// LeesFormulier says; the first bad field is reported and ends the reading.
bool T_MainWindow::DlgExport() {
  TransferData(tf_GetData);
  const T_Gelezen g = LeesFormulier(DlgBuf(), BerekeningVan(*this));
  BewaarGelezen(g, *this);
  if (!g.Geldig()) ErrorMsg(g.Melding);
  return g.Geldig();
}
