// Control objects bound by id to the controls of a dialog. Each is made
// with InitResource and takes part in its parent's transfer.
#pragma once

#include "platform/TControlPeer.h"
#include "platform/TWindowsObject.h"

class TControl : public TWindowsObject {
 public:
  int GetId() const override { return Id; }
  // Binds the object to the parent dialog's control of the same id.
  void SetupWindow() override;
  // The control goes with its dialog; the object only lets go of it.
  void Destroy() override;
  // The real control, set when the object is bound.
  TControlPeer* Peer = nullptr;
  const int Id;

 protected:
  TControl(TWindowsObject* AParent, int ResourceId);
};

// A static text; transfers TextLen bytes of text.
class TStatic : public TControl {
 public:
  static TStatic* InitResource(TWindowsObject* AParent, int ResourceId, Word ATextLen);
  Word Transfer(void* DataPtr, Word TransferFlag) override;
  const Word TextLen;

 protected:
  TStatic(TWindowsObject* AParent, int ResourceId, Word ATextLen);
};

// An edit field; like a static text, and it limits typing to TextLen - 1
// characters once the dialog is set up.
class TEdit : public TStatic {
 public:
  static TEdit* InitResource(TWindowsObject* AParent, int ResourceId, Word ATextLen);
  void SetupWindow() override;

 protected:
  using TStatic::TStatic;
};

// A check box; transfers one word, its check state.
class TCheckBox : public TControl {
 public:
  static TCheckBox* InitResource(TWindowsObject* AParent, int ResourceId);
  Word Transfer(void* DataPtr, Word TransferFlag) override;

 protected:
  using TControl::TControl;
};

class TRadioButton : public TCheckBox {
 public:
  static TRadioButton* InitResource(TWindowsObject* AParent, int ResourceId);

 protected:
  using TCheckBox::TCheckBox;
};
