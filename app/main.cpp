// Kansberekening: the probability calculator for sampling problems.
#include "app/T_Application.h"
#include "gui/ToetsVenster.h"
#include "gui/VerdelingVenster.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"

int main(int argc, char* argv[]) {
  // The run time: the window system with the program's resources.
  TQtPlatform platform(argc, argv, KVTResources());
  RegisterVerdelingVenster();
  RegisterToetsVenster();
  G_Application.Init("KVT");
  G_Application.Run();
  G_Application.Done();
  return 0;
}
