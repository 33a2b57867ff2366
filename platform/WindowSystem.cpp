#include "platform/TWindowSystem.h"

namespace {
TWindowSystem* installed = nullptr;
}

TWindowSystem* WindowSystem() { return installed; }

void SetWindowSystem(TWindowSystem* System) { installed = System; }
