// The message record handed to message-response methods.
#pragma once

#include "platform/Windows.h"

struct TMessage {
  HWND Receiver = nullptr;
  unsigned Message = 0;
  Word WParam = 0;
  Longint LParam = 0;
  Longint Result = 0;
};
