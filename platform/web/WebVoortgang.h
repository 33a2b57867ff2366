// The page's display of a long search (base/Voortgang.h): after 0.1 s a
// modal dialog with what the search does, a bar and "Stop"; at each update
// the search yields to the browser for one task (WebDom.js), so the page
// paints and the dialog answers while events elsewhere stay queued.
#pragma once

#include "base/Voortgang.h"

class TWebVoortgang : public T_VoortgangWeergave {
 public:
  bool Toon(const char* Wat, double Deel) override;
  bool Stand(double Deel) override;
  void Einde() override;

 private:
  bool toont_ = false;
};
