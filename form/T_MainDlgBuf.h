// The transfer buffer of the main form: one slice per transfer-enabled
// control object, in the order DlgInit makes them, with no gaps.
#pragma once

#include <cstddef>

#include "base/KVTTypes.h"
#include "core/T_Codes.h"
#include "form/SetCheck.h"
#include "platform/Windows.h"

inline constexpr int C_MaxLongStr = 5;  // most characters of an integer text
inline constexpr int C_MaxRealStr = 7;  // most characters of a real text

// Check-state words of a radio group, indexed by the codes First..First+4.
template <int First>
struct T_CheckWords {
  Word w[5];
  Word& operator[](int Code) { return w[Code - First]; }
  const Word& operator[](int Code) const { return w[Code - First]; }
  // Checks the button Code and clears the others, as a click on it does.
  void Select(int Code) {
    for (int i = First; i < First + 5; ++i) (*this)[i] = SetCheck(i == Code);
  }
  // The code of the checked button (only a word of 1 counts); of several
  // the highest, with none Otherwise.
  template <class Code>
  Code Selected(Code Otherwise) const {
    for (int i = First; i < First + 5; ++i)
      if ((*this)[i] == bf_Checked) Otherwise = static_cast<Code>(i);
    return Otherwise;
  }
};

struct T_MainDlgBuf {
  char Str_n[C_MaxLongStr + 1];
  char Str_Npop[C_MaxLongStr + 1];
  char Str_k[C_MaxLongStr + 1];
  char Str_p[C_MaxRealStr + 1];
  char Str_kans[C_MaxRealStr + 1];
  T_CheckWords<id_LT> Opt_Oper;
  Word Opt_Onafh;
  Word Opt_Zoek;
  T_CheckWords<id_BinomiaalFormule> Opt_Meth;
};

static_assert(sizeof(T_MainDlgBuf) == 58);
static_assert(offsetof(T_MainDlgBuf, Str_n) == 0);
static_assert(offsetof(T_MainDlgBuf, Str_Npop) == 6);
static_assert(offsetof(T_MainDlgBuf, Str_k) == 12);
static_assert(offsetof(T_MainDlgBuf, Str_p) == 18);
static_assert(offsetof(T_MainDlgBuf, Str_kans) == 26);
static_assert(offsetof(T_MainDlgBuf, Opt_Oper) == 34);
static_assert(offsetof(T_MainDlgBuf, Opt_Onafh) == 44);
static_assert(offsetof(T_MainDlgBuf, Opt_Zoek) == 46);
static_assert(offsetof(T_MainDlgBuf, Opt_Meth) == 48);
