// The transfer buffer of the dialog "Grens zoeken", in the order in which
// T_GrensDialog makes its control objects.
#pragma once

#include "form/T_MainDlgBuf.h"

inline constexpr int C_MaxAntwoordStr = 400;  // most bytes of the answer text
inline constexpr int C_MaxGegevensStr = 80;   // most bytes of the line above it

struct T_GrensDlgBuf {
  Word Opt_OnbekendK;
  Word Opt_OnbekendN;
  T_CheckWords<id_LT> Opt_Oper;
  Word Opt_KleinerGelijk;
  Word Opt_GroterGelijk;
  char Str_Alfa[C_MaxRealStr + 1];
  char Str_Antwoord[C_MaxAntwoordStr + 1];
  char Str_Gegevens[C_MaxGegevensStr + 1];
};
