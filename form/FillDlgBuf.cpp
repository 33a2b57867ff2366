#include "form/FillDlgBuf.h"

#include <string_view>

#include "form/FieldText.h"
#include "form/SetCheck.h"
#include "form/T_MainDlgBuf.h"

namespace {

// Stands in for a text the field would not take; no number reads it.
constexpr char kRefused[] = "?";

// Types Text into a text slice of N bytes; false when the field refuses it.
template <std::size_t N>
bool Type(char (&Field)[N], const std::optional<std::string>& Text) {
  if (!Text) return true;
  const bool fits = Text->size() < N && Text->find('\0') == std::string_view::npos;
  StoreText(Field, fits ? *Text : std::string(kRefused));
  return fits;
}

}  // namespace

bool FillDlgBuf(T_MainDlgBuf& Buf, const FormInput& Input) {
  bool typed = Type(Buf.Str_n, Input.n);
  typed &= Type(Buf.Str_Npop, Input.Npop);
  typed &= Type(Buf.Str_k, Input.k);
  typed &= Type(Buf.Str_p, Input.p);
  if (Input.Oper) Buf.Opt_Oper.Select(*Input.Oper);
  if (Input.Meth) Buf.Opt_Meth.Select(*Input.Meth);
  if (Input.OptOnafh) Buf.Opt_Onafh = SetCheck(*Input.OptOnafh);
  if (Input.OptZoek) Buf.Opt_Zoek = SetCheck(*Input.OptZoek);
  return typed;
}
