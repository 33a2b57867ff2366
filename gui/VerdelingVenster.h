// The "Verdeling" window: the distribution behind the form's last
// computation as a chart, a table and all methods side by side.
#pragma once

#include "platform/qt/QtWindow.h"

class QTabWidget;
class T_VerdelingWindow;

class TVerdelingVenster final : public TQtWindow {
 public:
  TVerdelingVenster(QWidget* Owner, T_VerdelingWindow* Object);

  // The object's computation, in all three tabs.
  void Refresh() override;

 private:
  T_VerdelingWindow* object_;
  QTabWidget* tabs_;
};

// The window of the class T_VerdelingWindow::ClassName from now on.
void RegisterVerdelingVenster();
