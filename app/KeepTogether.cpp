#include "app/KeepTogether.h"

#include <string_view>

namespace {

constexpr std::string_view kNbsp = "\u00A0";
constexpr std::string_view kOperators[] = {"=", "<", ">", "≤", "≥", "+", "−", "-", "·", "≈"};

bool StartsWithOperator(std::string_view S) {
  for (std::string_view op : kOperators)
    if (S.starts_with(op)) return true;
  return false;
}

bool EndsWithOperator(std::string_view S) {
  for (std::string_view op : kOperators)
    if (S.ends_with(op)) return true;
  return false;
}

}  // namespace

std::string KeepExpressionsTogether(const std::string& Text, std::size_t MaxBytes) {
  const std::string_view text = Text;
  std::string out;
  out.reserve(text.size() + 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') {
      out += text[i];
      continue;
    }
    // The neighbours beyond the run of blanks this one belongs to.
    std::size_t before = i;
    while (before > 0 && text[before - 1] == ' ') --before;
    std::size_t after = i;
    while (after < text.size() && text[after] == ' ') ++after;
    const bool joins =
        EndsWithOperator(text.substr(0, before)) || StartsWithOperator(text.substr(after));
    if (joins)
      out += kNbsp;
    else
      out += ' ';
  }
  return out.size() <= MaxBytes ? out : Text;
}
