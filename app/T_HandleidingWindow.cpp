#include "app/T_HandleidingWindow.h"

#include "resources/Handleiding.h"
#include "resources/ResourceIds.h"

T_HandleidingWindow::T_HandleidingWindow(TWindowsObject* AParent) : TWindow(AParent) {}

const char* T_HandleidingWindow::GetClassName() { return C_HandleidingClass; }

void T_HandleidingWindow::GetWindowClass(TWndClass& AWndClass) {
  TWindow::GetWindowClass(AWndClass);
  AWndClass.hIcon = ICO_MAINWIN;
}

void T_HandleidingWindow::CloseWindow() {
  if (CanClose()) Destroy();
}
