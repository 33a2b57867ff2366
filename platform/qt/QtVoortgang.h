// The desktop's display of a long search (base/Voortgang.h): a wait cursor
// from the start, after 0.1 s a dialog over the window that computes with
// what the search does, a bar and "Stop" (Escape and closing the dialog
// stop too). The search runs on the UI thread: while the dialog shows, the
// display lets Qt handle its events at each update; the dialog is modal to
// the whole application, so no other window's input runs in the middle of
// the search. When the search ends the dialog closes and the focus goes
// back where it was.
#pragma once

#include <QPointer>
#include <QWidget>

#include "base/Voortgang.h"

class QDialog;
class QProgressBar;

class TQtVoortgang : public T_VoortgangWeergave {
 public:
  TQtVoortgang() = default;
  ~TQtVoortgang() override;
  TQtVoortgang(const TQtVoortgang&) = delete;
  TQtVoortgang& operator=(const TQtVoortgang&) = delete;

  void Begin() override;
  bool Toon(const char* Wat, double Deel) override;
  bool Stand(double Deel) override;
  void Einde() override;

  // The dialog while it shows, else null.
  QDialog* Dialoog() const { return dialoog_; }

 private:
  void Sluit();

  QPointer<QWidget> focus_, venster_;
  QDialog* dialoog_ = nullptr;
  QProgressBar* balk_ = nullptr;
  bool stop_ = false, cursor_ = false;
};
