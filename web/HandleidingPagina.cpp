#include "web/HandleidingPagina.h"

#include <string>

#include "app/T_HandleidingWindow.h"
#include "platform/web/WebDom.h"
#include "platform/web/WebWindowContent.h"
#include "resources/Handleiding.h"

namespace {

class THandleidingPagina final : public TWebWindowContent {
 public:
  std::string Caption() const override { return "Handleiding"; }
  // The text is the same all along: it is put in once, when the window
  // first shows or is drawn.
  void Refresh(int Window) override {
    if (filled_) return;
    filled_ = true;
    DomPart(Window, "tekst", "", TWebPartKind::Html, std::string(HandleidingHtml()));
  }
  void Shown(int Window) override {
    Refresh(Window);
    DomFocusPart(Window, "tekst");
  }

 private:
  bool filled_ = false;
};

}  // namespace

void RegisterHandleidingPagina() {
  RegisterWebWindow(C_HandleidingClass,
                    [](TWindowsObject* Object) -> std::unique_ptr<TWebWindowContent> {
                      if (!dynamic_cast<T_HandleidingWindow*>(Object)) return nullptr;
                      return std::make_unique<THandleidingPagina>();
                    });
}
