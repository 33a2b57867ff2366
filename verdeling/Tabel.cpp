#include "verdeling/Tabel.h"

std::vector<T_Tabelregel> Tabel(const T_Verdeling&, T_Bereik, const std::vector<Extended>&) { return {}; }
std::array<std::string, 4> TabelTeksten(const T_Tabelregel&) { return {}; }
std::string TabelTekst(const std::vector<T_Tabelregel>&, std::size_t, std::size_t, char) { return {}; }
std::string TabelCsv(const std::vector<T_Tabelregel>&) { return {}; }
