#include "core/KopieerRecord.h"

void KopieerRecord(const T_MainWindow& Van, T_MainWindow& Naar) {
  Naar.k = Van.k;
  Naar.n = Van.n;
  Naar.Npop = Van.Npop;
  Naar.p = Van.p;
  Naar.kans = Van.kans;
  Naar.OptOnafh = Van.OptOnafh;
  Naar.OptZoek = Van.OptZoek;
  Naar.Oper = Van.Oper;
  Naar.Meth = Van.Meth;
}
