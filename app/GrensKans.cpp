#include "app/GrensKans.h"

#include "core/Berekening.h"
#include "core/KiesMethode.h"
#include "resources/ResourceIds.h"

T_GrensKans::T_GrensKans(const T_MainWindow& Formulier, T_Onbekend Onbekend, T_Oper Oper)
    : record_(nullptr, DLG_MAINWIN), onbekend_(Onbekend) {
  NaarRecord(BerekeningVan(Formulier), record_);
  record_.Oper = Oper;
  if (!Formulier.OptZoek) {
    meth_ = Formulier.Meth;
  } else if (Onbekend == T_Onbekend::k) {
    meth_ = KiesMethode(Formulier.OptOnafh, Formulier.n, Formulier.Npop, Formulier.p).Meth;
  } else {
    meth_ = Formulier.OptOnafh ? id_BinomiaalFormule : id_Hypergeometrisch;
    exact_ = true;
  }
}

Extended T_GrensKans::operator()(Longint Waarde) {
  (onbekend_ == T_Onbekend::k ? record_.k : record_.n) = Waarde;
  record_.BerekenMet(meth_);
  return record_.kans;
}
