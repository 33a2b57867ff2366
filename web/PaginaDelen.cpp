#include "web/PaginaDelen.h"

#include "platform/web/WebDom.h"

std::string Regels(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::string LeegSvg(int Breedte, int Hoogte) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Breedte) +
         "\" height=\"" + std::to_string(Hoogte) + "\"/>";
}

int NieuweRij(int Window, int Parent) {
  const int rij = NewWebHandles();
  DomRow(Window, rij, Parent);
  return rij;
}

int VeldRij(int Window, const char* Label, const std::string& Text, int MaxChars,
            const char* Class) {
  const int rij = NewWebHandles(3);
  DomRow(Window, rij, 0);
  if (Class) DomAddClass(rij, Class);
  DomControl(Window, rij + 1, rij, TWebControlKind::Label, Label, 0, 0, rij + 2, 0);
  DomControl(Window, rij + 2, rij, TWebControlKind::Edit, Text, 0, 0, 0, 0);
  DomLimitText(rij + 2, MaxChars);
  return rij + 2;
}

void KeuzeGroep(int Window, const char* Legend, std::span<int> Knoppen,
                const std::function<std::string(std::size_t)>& Naam) {
  const int keuze = NewWebHandles();
  DomGroupBox(Window, keuze, 0, Legend);
  for (std::size_t i = 0; i < Knoppen.size(); ++i) {
    const int rij = NieuweRij(Window, keuze);
    Knoppen[i] = NewWebHandles();
    DomControl(Window, Knoppen[i], rij, TWebControlKind::RadioButton, Naam(i), 0, keuze, 0, 0);
  }
}

int Knop(int Window, int Rij, const char* Tekst, int Flags) {
  const int knop = NewWebHandles();
  DomControl(Window, knop, Rij, TWebControlKind::PushButton, Tekst, 0, 0, 0, Flags);
  return knop;
}
