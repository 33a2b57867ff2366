/*
 * Holds the one installed window system, null until set, and registers a window class there after
 * asking whether its name is already known.
 */
#include "platform/TWindowSystem.h"

namespace {
TWindowSystem* installed = nullptr;
}

TWindowSystem* WindowSystem() { return installed; }

void SetWindowSystem(TWindowSystem* System) { installed = System; }

bool RegisterClassOnce(const char* ClassName, const std::function<void(TWndClass&)>& Describe) {
  TWindowSystem* system = WindowSystem();
  if (!system) return false;
  if (system->GetClassInfo(ClassName)) return true;
  TWndClass wndClass;
  Describe(wndClass);
  return system->RegisterClass(wndClass);
}
