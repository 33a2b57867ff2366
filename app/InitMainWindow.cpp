#include "app/T_Application.h"
#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"

void T_Application::InitMainWindow() { MainWindow = new T_MainWindow(nullptr, DLG_MAINWIN); }
