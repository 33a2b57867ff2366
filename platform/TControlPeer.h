// What the window layer's implementation provides for one real control:
// its text and check state. A control object without a peer has no window.
#pragma once

#include <string>

#include "platform/Windows.h"

class TControlPeer {
 public:
  virtual ~TControlPeer() = default;
  // The control's text, at most MaxChars characters of it.
  virtual std::string GetText(int MaxChars) const = 0;
  virtual void SetText(const std::string& Text) = 0;
  virtual Word GetCheck() const = 0;
  virtual void SetCheck(Word State) = 0;
  // Limits what the user can type to MaxChars characters.
  virtual void LimitText(int MaxChars) = 0;
};
