/*
 * Computes P for one trial value of the unknown. The constructor copies the form's record and
 * settles the method once; each call then overwrites k or n in that copy and runs the same
 * routine.
 */
#include "grens/GrensKans.h"

#include "core/KopieerRecord.h"
#include "resources/ResourceIds.h"

T_GrensKans::T_GrensKans(const T_MainWindow& Formulier, T_Onbekend Onbekend, T_Oper Oper)
    : record_(nullptr, DLG_MAINWIN), onbekend_(Onbekend) {
  KopieerRecord(Formulier, record_);
  record_.Oper = Oper;
  if (!Formulier.OptZoek) {
    meth_ = Formulier.Meth;
  } else if (Onbekend == T_Onbekend::k) {
    record_.ZoekMethode();
    meth_ = record_.Meth;
  } else {
    meth_ = Formulier.OptOnafh ? id_BinomiaalFormule : id_Hypergeometrisch;
    exact_ = true;
  }
  routine_ = MethodeRoutine(meth_);
}

Extended T_GrensKans::operator()(Longint Waarde) {
  (onbekend_ == T_Onbekend::k ? record_.k : record_.n) = Waarde;
  // Without a routine, kans is returned as it stands.
  if (routine_) (record_.*routine_)();
  return record_.kans;
}
