#include "verdeling/Tabel.h"

#include <algorithm>

#include "form/FormText.h"
#include "form/NumberText.h"
#include "math/KVTMath.h"

std::vector<T_Tabelregel> Tabel(const T_Verdeling& V, T_Bereik R,
                                const std::vector<Extended>& Staven) {
  std::vector<T_Tabelregel> regels(Staven.size());
  Extended s = Cumulatief(V, 0, R.lo - 1);
  for (std::size_t j = 0; j < Staven.size(); ++j) {
    s = s + Staven[j];
    regels[j] = {R.lo + static_cast<Longint>(j), Staven[j], AlsKans(s), 0};
  }
  s = Cumulatief(V, R.hi + 1, V.n);
  for (std::size_t j = Staven.size(); j-- > 0;) {
    s = s + Staven[j];
    regels[j].vanaf = AlsKans(s);
  }
  return regels;
}

std::array<std::string, 4> TabelTeksten(const T_Tabelregel& Regel) {
  return {LongToText(Regel.i, 11), FormRealText(Regel.is), FormRealText(Regel.tm),
          FormRealText(Regel.vanaf)};
}

std::string TabelTekst(const std::vector<T_Tabelregel>& Regels, std::size_t van, std::size_t tot,
                       char Scheiding) {
  std::string s;
  tot = std::min(tot, Regels.size());
  if (van < tot) s.reserve((tot - van) * 32);
  for (std::size_t j = van; j < tot; ++j) {
    const T_Tabelregel& r = Regels[j];
    s.append(LongToText(r.i, 11)).push_back(Scheiding);
    s.append(FormRealText(r.is)).push_back(Scheiding);
    s.append(FormRealText(r.tm)).push_back(Scheiding);
    s.append(FormRealText(r.vanaf)).push_back('\n');
  }
  return s;
}

std::string TabelCsv(const std::vector<T_Tabelregel>& Regels) {
  std::string s;
  for (std::size_t c = 0; c < C_TabelCsvKoppen.size(); ++c) {
    if (c > 0) s += ',';
    s += C_TabelCsvKoppen[c];
  }
  s += '\n';
  return s + TabelTekst(Regels, 0, Regels.size(), ',');
}
