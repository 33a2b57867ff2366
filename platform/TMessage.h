// The message record handed to message-response methods.
#pragma once

#include "base/KVTTypes.h"
#include "platform/Windows.h"

struct TMessage {
  HWND Receiver = nullptr;
  unsigned Message = 0;
  Word WParam = 0;
  Longint LParam = 0;
  Longint Result = 0;
  // wm_Command: the control that sent it (none for a menu or keyboard
  // command); the notification code is the high word of LParam.
  HWND Control = nullptr;

  Word LParamHi() const { return Word(std::uint32_t(LParam) >> 16); }
};

// A wm_Command message: command or control id, the sending control, and
// the control's notification code.
inline TMessage CommandMessage(Word Id, HWND Control, Word NotifyCode) {
  TMessage msg;
  msg.Message = wm_Command;
  msg.WParam = Id;
  msg.LParam = Longint(std::uint32_t(NotifyCode) << 16);
  msg.Control = Control;
  return msg;
}
