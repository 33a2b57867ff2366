// The progress of a long search, and the user's way to stop it. A search
// makes a T_Voortgang for what it does and its range, tells it at every
// step how far it is, and ends when it says the user stopped. Nothing is
// shown for an answer under 0.1 s; after that the platform's display shows
// what the search does and how far it is, a few times a second. Only the
// outermost search shows: one made while another runs passes the steps on
// to that one's display. Without a display (kvt-calc, the tests of the
// engines) nothing is shown and nothing stops.
#pragma once

#include "base/KVTTypes.h"

// What a platform shows of a long search (a dialog with a bar and "Stop").
class T_VoortgangWeergave {
 public:
  virtual ~T_VoortgangWeergave() = default;
  // The time in seconds, from any fixed moment.
  virtual double Nu();
  // Every outermost search begins here, a short one too (a wait cursor).
  virtual void Begin() {}
  // The search has taken 0.1 s: show what it does and how far it is (0
  // to 1). False when the user stopped it.
  virtual bool Toon(const char* Wat, double Deel) = 0;
  // How far it is now, a few times a second; false when the user stopped.
  virtual bool Stand(double Deel) = 0;
  // The search ended: close what was shown, if anything.
  virtual void Einde() {}
};

// The display of every search from now on (null: none); gives the one
// before. The platform's start sets it.
T_VoortgangWeergave* ZetVoortgangWeergave(T_VoortgangWeergave* Weergave);

// Where a stopped search stopped: at Bij of Tot.
struct T_Gestopt {
  Longint bij = 0;
  Longint tot = 0;
  bool operator==(const T_Gestopt&) const = default;
};

class T_Voortgang {
 public:
  // Wat: what the search does, shown as it is (a static text); its steps
  // go from Van to Tot.
  T_Voortgang(const char* Wat, Longint Van, Longint Tot);
  ~T_Voortgang();
  T_Voortgang(const T_Voortgang&) = delete;
  T_Voortgang& operator=(const T_Voortgang&) = delete;

  // The search is at Bij; false once the user has stopped it. Cheap: the
  // clock is read only every so many calls, about every millisecond.
  // Once stopped it stays where it stopped.
  bool Verder(Longint Bij) {
    if (gestopt_) return false;
    bij_ = Bij;
    if (--aftellen_ > 0) return true;
    return Kijk();
  }
  bool Gestopt() const { return gestopt_; }
  // Where it stopped: the last step it was told.
  T_Gestopt StopPunt() const { return {bij_, tot_}; }

  // The time after which a search shows its display, and between updates.
  static constexpr double C_Wachten = 0.1;
  static constexpr double C_Tussen = 0.125;

 private:
  bool Kijk();
  double Deel() const;

  const char* wat_;
  Longint van_, tot_, bij_;
  T_VoortgangWeergave* weergave_;
  T_Voortgang* buiten_;  // the search this one runs in, if any
  long long aftellen_ = 1, stap_ = 1;
  double begin_ = 0, gekeken_ = 0, getoond_ = 0;
  bool toont_ = false, gestopt_ = false;
};
