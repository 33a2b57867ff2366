/*
 * Binds control objects to the real controls of their parent's dialog and moves their data to and
 * from a transfer buffer. SetupWindow finds the handle and Peer by Id once the parent has a
 * window. Transfer then copies one field and returns its width in bytes, whatever the direction
 * and even without a Peer.
 */
#include "platform/TControls.h"

#include <cstring>
#include <string>

#include "platform/TWindowSystem.h"

TControl::TControl(TWindowsObject* AParent, int ResourceId)
    : TWindowsObject(AParent), Id(ResourceId) {
  EnableTransfer();
}

void TControl::SetupWindow() {
  TWindowSystem* system = WindowSystem();
  if (system && Parent && Parent->HWindow) {
    HWindow = system->GetDlgItem(Parent->HWindow, Id);
    // When the lookup gives null, Peer becomes null too, and the Transfer methods test it before
    // touching the control.
    Peer = HWindow ? system->GetPeer(HWindow) : nullptr;
  }
  TWindowsObject::SetupWindow();
}

void TControl::Destroy() {
  // Both go together, so that a later Transfer cannot reach the peer of a dialog that is gone.
  HWindow = nullptr;
  Peer = nullptr;
}

TStatic::TStatic(TWindowsObject* AParent, int ResourceId, Word ATextLen)
    : TControl(AParent, ResourceId), TextLen(ATextLen) {}

TStatic* TStatic::InitResource(TWindowsObject* AParent, int ResourceId, Word ATextLen) {
  return new TStatic(AParent, ResourceId, ATextLen);
}

Word TStatic::Transfer(void* DataPtr, Word TransferFlag) {
  // A control with TextLen 0 takes no room in the buffer; returning here also keeps TextLen - 1
  // from becoming -1 below.
  if (TextLen == 0) return 0;
  auto* text = static_cast<char*>(DataPtr);
  if (TransferFlag == tf_GetData) {
    // At most TextLen - 1 characters and the null.
    std::string s = Peer ? Peer->GetText(TextLen - 1) : std::string();
    // Holds the copy within the field even if the peer returns more than asked: TextLen 6 leaves
    // five characters plus the null, six bytes in all.
    if (s.size() > size_t(TextLen - 1)) s.resize(TextLen - 1);
    std::memcpy(text, s.c_str(), s.size() + 1);
  } else if (TransferFlag == tf_SetData && Peer) {
    // The slice need not hold a null; never read past it.
    Peer->SetText(std::string(text, strnlen(text, TextLen)));
  }
  return TextLen;
}

TEdit* TEdit::InitResource(TWindowsObject* AParent, int ResourceId, Word ATextLen) {
  return new TEdit(AParent, ResourceId, ATextLen);
}

void TEdit::SetupWindow() {
  TStatic::SetupWindow();
  // The same limit as in Transfer, so typed text is not cut when it is read back.
  if (Peer && TextLen > 0) Peer->LimitText(TextLen - 1);
}

TCheckBox* TCheckBox::InitResource(TWindowsObject* AParent, int ResourceId) {
  return new TCheckBox(AParent, ResourceId);
}

Word TCheckBox::Transfer(void* DataPtr, Word TransferFlag) {
  Word state;
  if (TransferFlag == tf_GetData) {
    state = Peer ? Peer->GetCheck() : bf_Unchecked;
    // memcpy works at any address; DataPtr may be unaligned for a Word when a text field of odd
    // length comes before it.
    std::memcpy(DataPtr, &state, sizeof state);
  } else if (TransferFlag == tf_SetData && Peer) {
    std::memcpy(&state, DataPtr, sizeof state);
    Peer->SetCheck(state);
  }
  return sizeof(Word);
}

TRadioButton* TRadioButton::InitResource(TWindowsObject* AParent, int ResourceId) {
  return new TRadioButton(AParent, ResourceId);
}
