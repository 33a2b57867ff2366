// Window handles of the web window system are the elements' numbers.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

inline HWND ToHandle(int Handle) {
  return Handle ? reinterpret_cast<HWND>(static_cast<std::uintptr_t>(Handle)) : nullptr;
}
inline int FromHandle(HWND Handle) {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(Handle));
}
