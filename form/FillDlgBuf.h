// The main form as the user fills it in, written into its transfer buffer
// as if typed and clicked, for the programs and tests that run the form
// without a window.
#pragma once

#include <optional>
#include <string>

#include "core/T_Codes.h"

struct T_MainDlgBuf;

// What is typed and clicked; whatever is left unset keeps what the buffer
// holds.
struct FormInput {
  std::optional<std::string> n{}, Npop{}, k{}, p{};
  std::optional<T_Oper> Oper{};
  std::optional<T_Meth> Meth{};
  std::optional<bool> OptOnafh{}, OptZoek{};
};

// A text longer than its field takes, or holding a null character, cannot
// be typed: the field then gets a text that no number reads. Returns false
// when a text was refused.
bool FillDlgBuf(T_MainDlgBuf& Buf, const FormInput& Input);
