#include "platform/TWindowsObject.h"

#include <algorithm>

TWindowsObject::TWindowsObject(TWindowsObject* AParent) : Parent(AParent) {
  if (Parent) Parent->children_.push_back(this);
}

TWindowsObject::~TWindowsObject() {
  // Dispose of the children, last made first; each unlinks itself.
  while (!children_.empty()) delete children_.back();
  if (Parent) {
    auto& siblings = Parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

Word TWindowsObject::Transfer(void*, Word) { return 0; }

void TWindowsObject::TransferData(Word Direction) {
  if (!HWindow || !TransferBuffer) return;
  auto* slice = static_cast<unsigned char*>(TransferBuffer);
  for (TWindowsObject* child : children_)
    if (child->IsTransferEnabled()) slice += child->Transfer(slice, Direction);
}

bool TWindowsObject::CanClose() {
  return std::all_of(children_.begin(), children_.end(),
                     [](TWindowsObject* child) { return child->CanClose(); });
}

void TWindowsObject::SetupWindow() {
  for (TWindowsObject* child : children_) child->SetupWindow();
}

bool TWindowsObject::DispatchMsg(unsigned, TMessage&) { return false; }
