// The object of the "Verdeling" window: it holds the last successful
// computation of the main form, and its window shows the distribution
// behind it. The object lives as long as the main window; closing the
// window keeps it and what it holds.
#pragma once

#include "core/T_Codes.h"
#include "math/KVTTypes.h"
#include "platform/TWindow.h"

class T_MainWindow;

// The record of one computation.
struct T_Berekening {
  Longint n = 0;
  Longint Npop = 0;
  Longint k = 0;
  Extended p = 0.0L;
  Extended kans = 0.0L;
  bool OptOnafh = C_DflOptOnafh;
  T_Oper Oper = C_DflOper;
  T_Meth Meth = C_DflMeth;  // the method used
};

// The record of the main window as it is now.
T_Berekening BerekeningVan(const T_MainWindow& Window);

class T_VerdelingWindow : public TWindow {
 public:
  static constexpr const char* ClassName = "KVTVERDELING";

  T_VerdelingWindow(TWindowsObject* AParent, const T_Berekening& ABerekening);

  const char* GetClassName() override { return ClassName; }
  void GetWindowClass(TWndClass& AWndClass) override;
  // Shows the computation once the window exists.
  void SetupWindow() override;
  // Destroys the window only: the object stays with its parent.
  void CloseWindow() override;

  // A new computation; an open window shows it at once.
  void Toon(const T_Berekening& ABerekening);
  const T_Berekening& Berekening() const { return berekening_; }

 private:
  T_Berekening berekening_;
};
