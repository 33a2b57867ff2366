// The object of the manual's window, a child of the main window: a
// modeless window that shows the manual, opened from the Help menu or
// with F1 in any window of the program.
#pragma once

#include "platform/TWindow.h"

class T_HandleidingWindow : public TWindow {
 public:
  explicit T_HandleidingWindow(TWindowsObject* AParent);

  const char* GetClassName() override;
  void GetWindowClass(TWndClass& AWndClass) override;
  // Destroys the window only: the object stays with its parent.
  void CloseWindow() override;
};
