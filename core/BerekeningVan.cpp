#include "core/Berekening.h"

#include "core/T_MainWindow.h"

namespace {

// The values that the record and T_Berekening share, from one to the other.
template <class From, class To>
void CopyRecordValues(const From& F, To& T) {
  T.n = F.n;
  T.Npop = F.Npop;
  T.k = F.k;
  T.p = F.p;
  T.kans = F.kans;
  T.OptOnafh = F.OptOnafh;
  T.Oper = F.Oper;
  T.Meth = F.Meth;
  T.NGelezen = F.NGelezen;
}

}  // namespace

T_Berekening BerekeningVan(const T_MainWindow& W) {
  T_Berekening b;
  CopyRecordValues(W, b);
  return b;
}

void NaarRecord(const T_Berekening& B, T_MainWindow& W) { CopyRecordValues(B, W); }
