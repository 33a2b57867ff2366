#include "platform/web/WebVoortgang.h"

#include <emscripten.h>

// clang-format off
EM_ASYNC_JS(int, kvt_progress, (const char* what, double part), {
  return await KVT.progress(what ? UTF8ToString(what) : null, part);
});
EM_JS(void, kvt_progress_end, (), { KVT.progressEnd(); });
// clang-format on

bool TWebVoortgang::Toon(const char* Wat, double Deel) {
  toont_ = true;
  return kvt_progress(Wat, Deel) != 0;
}

bool TWebVoortgang::Stand(double Deel) { return kvt_progress(nullptr, Deel) != 0; }

void TWebVoortgang::Einde() {
  if (!toont_) return;
  toont_ = false;
  kvt_progress_end();
}
