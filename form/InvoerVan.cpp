/*
 * Moves the form's eight inputs between the window's record and a T_Invoer; storing a reading also
 * hands over its NGelezen.
 */
#include "core/T_MainWindow.h"
#include "form/LeesFormulier.h"

T_Invoer InvoerVan(const T_MainWindow& W) {
  return {W.n, W.Npop, W.k, W.p, W.OptOnafh, W.OptZoek, W.Oper, W.Meth};
}

void BewaarInvoer(const T_Gelezen& G, T_MainWindow& W) {
  const T_Invoer& r = G.Invoer;
  W.n = r.n;
  W.Npop = r.Npop;
  W.k = r.k;
  W.p = r.p;
  W.OptOnafh = r.OptOnafh;
  W.OptZoek = r.OptZoek;
  W.Oper = r.Oper;
  W.Meth = r.Meth;
  W.NGelezen = G.NGelezen;
}
