// The texts that the form shows for the record's numbers, as DlgImport
// writes them into the transfer buffer.
#pragma once

#include <string>

#include "base/KVTTypes.h"
#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"

inline constexpr int C_RealDecimals = 5;  // decimals of p and P on the form

// A count: its digits, at most C_MaxLongStr of them.
inline std::string FormLongText(Longint Value) { return LongToText(Value, C_MaxLongStr); }

// A real: five decimals, right-aligned in C_MaxRealStr characters, as
// RealToText(Value, C_MaxRealStr, C_RealDecimals, C_MaxRealStr) writes it.
std::string FormRealText(Extended Value);
