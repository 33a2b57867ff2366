#include "web/VerdelingPagina.h"

#include "app/T_VerdelingWindow.h"
#include "platform/web/WebDom.h"
#include "platform/web/WebWindowContent.h"
#include "verdeling/Inhoud.h"

namespace {

// The methods side by side: a row per method, a column per relation and
// the difference from the exact reference; the one "Zoek methode" picks
// marked, the one the form used starred.
std::string MethodenTekst(const T_Methoden& M) {
  std::string text = "methode";
  for (const char* relatie : M.relaties) text += std::string("\t") + (relatie ? relatie : "");
  text += "\tverschil met exact\n";
  for (const T_MethodeRij& rij : M.rijen) {
    text += std::string(rij.gekozen ? "▶ " : "") + rij.naam + (rij.gebruikt ? " *" : "");
    for (const std::string& cel : rij.tekst) text += "\t" + cel;
    text += "\t" + rij.verschilTekst + "\n";
  }
  return text;
}

std::string Regels(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

class TVerdelingPagina final : public TWebWindowContent {
 public:
  explicit TVerdelingPagina(const T_VerdelingWindow* Object) : object_(Object) {}
  std::string Caption() const override { return "Verdeling"; }
  void Refresh(int Window) override {
    const T_Inhoud inhoud = VerdelingInhoud(object_->Berekening());
    DomPart(Window, "titel", "Berekening", TWebPartKind::Text, Regels(inhoud.titel));
    std::string tabel;
    for (const char* kop : C_TabelKoppen) tabel += std::string(tabel.empty() ? "" : "\t") + kop;
    tabel += "\n" + TabelTekst(inhoud.tabel, 0, inhoud.tabel.size(), '\t');
    DomPart(Window, "tabel", "Tabel", TWebPartKind::Table, tabel, static_cast<int>(inhoud.rijVanK));
    std::string methoden = MethodenTekst(inhoud.methoden);
    DomPart(Window, "methoden", "Methoden", TWebPartKind::Table, methoden);
    DomPart(Window, "regel", "Zoek methode", TWebPartKind::Text, inhoud.methoden.regel);
  }

 private:
  const T_VerdelingWindow* object_;
};

}  // namespace

void RegisterVerdelingPagina() {
  RegisterWebWindow(T_VerdelingWindow::ClassName,
                    [](TWindowsObject* Object) -> std::unique_ptr<TWebWindowContent> {
                      auto* window = dynamic_cast<T_VerdelingWindow*>(Object);
                      if (!window) return nullptr;
                      return std::make_unique<TVerdelingPagina>(window);
                    });
}
