// P for one value of the unknown, by the real method routine on a copy of
// the validated record.
#pragma once

#include "core/T_MainWindow.h"
#include "grens/GrensVraag.h"

class T_GrensKans {
 public:
  // The method: the form's, or with "Zoek methode" the one the choice makes
  // for these values when k is unknown (the choice does not read k), or
  // the exact distribution it stands on when n is unknown: hypergeometric
  // for dependent drawing, otherwise the binomial formula.
  T_GrensKans(const T_MainWindow& Formulier, T_Onbekend Onbekend, T_Oper Oper);

  T_Meth Meth() const { return meth_; }
  bool ExacteVerdeling() const { return exact_; }
  // P with the unknown set to Waarde.
  Extended operator()(Longint Waarde);

 private:
  T_MainWindow record_;
  T_Onbekend onbekend_;
  T_Meth meth_ = id_BinomiaalFormule;
  bool exact_ = false;
};
