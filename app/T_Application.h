// The calculator's application object.
#pragma once

#include "platform/TApplication.h"

class T_Application : public TApplication {
 public:
  // The main window: a T_MainWindow for the dialog DLG_MAINWIN.
  void InitMainWindow() override;
};

// The one application object, static.
extern T_Application G_Application;
