#include "tools/kvt-calc/PlanGetal.h"

#include <cstdlib>

#include "form/ExponentText.h"

std::string ZesCijfers(Extended x) {
  // d.ddddde+XX, or a text without digits ("inf", "nan")
  const std::string e = ExponentText(x, 6);
  const std::size_t pos = e.find('e');
  if (pos == std::string::npos) return e;
  const bool negatief = e[0] == '-';
  std::string cijfers;
  for (std::size_t i = negatief ? 1 : 0; i < pos; ++i)
    if (e[i] != '.') cijfers.push_back(e[i]);
  const int exp = std::atoi(e.c_str() + pos + 1);
  std::string t;
  if (exp < -4 || exp >= 6) {
    t = cijfers.substr(0, 1) + "." + cijfers.substr(1);
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    t += e.substr(pos);
  } else {
    if (exp < 0)
      t = "0." + std::string(std::size_t(-exp - 1), '0') + cijfers;
    else
      t = cijfers.substr(0, std::size_t(exp + 1)) + "." + cijfers.substr(std::size_t(exp + 1));
    if (t.find('.') != std::string::npos) {
      while (t.back() == '0') t.pop_back();
      if (t.back() == '.') t.pop_back();
    }
  }
  return negatief ? "-" + t : t;
}
