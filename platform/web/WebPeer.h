// The element behind a control object: an <input>, <output>, <span> or
// <button> of the page.
#pragma once

#include "platform/TControlPeer.h"
#include "platform/web/WebDom.h"

class TWebPeer final : public TControlPeer {
 public:
  TWebPeer(int Handle, bool Edit) : handle_(Handle), edit_(Edit) {}
  std::string GetText(int MaxChars) const override { return DomGetText(handle_, MaxChars); }
  void SetText(const std::string& Text) override { DomSetText(handle_, Text); }
  Word GetCheck() const override { return DomGetCheck(handle_) ? bf_Checked : bf_Unchecked; }
  void SetCheck(Word State) override { DomSetCheck(handle_, State == bf_Checked); }
  void LimitText(int MaxChars) override {
    if (edit_) DomLimitText(handle_, MaxChars);
  }

 private:
  int handle_;
  bool edit_;
};
