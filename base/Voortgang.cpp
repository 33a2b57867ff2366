#include "base/Voortgang.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

T_VoortgangWeergave* weergave = nullptr;
// The outermost search that runs, which owns the display.
T_Voortgang* lopend = nullptr;

// Between two readings of the clock, in seconds: the stride of calls
// doubles while they come faster and halves while they come slower.
constexpr double C_KijkMin = 0.0005, C_KijkMax = 0.004;
constexpr long long C_StapMax = 1LL << 24;

}  // namespace

double T_VoortgangWeergave::Nu() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

T_VoortgangWeergave* ZetVoortgangWeergave(T_VoortgangWeergave* Weergave) {
  T_VoortgangWeergave* oud = weergave;
  weergave = Weergave;
  return oud;
}

T_Voortgang::T_Voortgang(const char* Wat, Longint Van, Longint Tot)
    : wat_(Wat), van_(Van), tot_(Tot), bij_(Van), weergave_(weergave), buiten_(lopend) {
  if (buiten_) {
    // Inside another search: its display and its stop hold for this one.
    weergave_ = nullptr;
    gestopt_ = buiten_->gestopt_;
    return;
  }
  if (!weergave_) {
    aftellen_ = std::numeric_limits<long long>::max();
    return;
  }
  lopend = this;
  weergave_->Begin();
  begin_ = gekeken_ = weergave_->Nu();
}

T_Voortgang::~T_Voortgang() {
  if (lopend == this) {
    lopend = nullptr;
    weergave_->Einde();
  }
}

double T_Voortgang::Deel() const {
  if (tot_ <= van_) return 0;
  return std::clamp(double(bij_ - van_) / double(tot_ - van_), 0.0, 1.0);
}

bool T_Voortgang::Kijk() {
  if (buiten_) {
    // The outer search's clock and display, at the outer's step.
    gestopt_ = !buiten_->Kijk();
    aftellen_ = buiten_->stap_;
    return !gestopt_;
  }
  if (!weergave_) {
    aftellen_ = std::numeric_limits<long long>::max();
    return !gestopt_;
  }
  const double nu = weergave_->Nu();
  const double tussen = nu - gekeken_;
  if (tussen < C_KijkMin)
    stap_ = std::min(stap_ * 2, C_StapMax);
  else if (tussen > C_KijkMax)
    stap_ = std::max(stap_ / 2, 1LL);
  gekeken_ = nu;
  aftellen_ = stap_;
  if (gestopt_) return false;
  if (!toont_) {
    if (nu - begin_ < C_Wachten) return true;
    toont_ = true;
    getoond_ = nu;
    gestopt_ = !weergave_->Toon(wat_, Deel());
  } else if (nu - getoond_ >= C_Tussen) {
    getoond_ = nu;
    gestopt_ = !weergave_->Stand(Deel());
  } else {
    return true;
  }
  // The display's time (the page paints meanwhile) is no step of the search.
  gekeken_ = weergave_->Nu();
  return !gestopt_;
}
