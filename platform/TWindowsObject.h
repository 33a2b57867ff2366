// The base of every window object: a parent, children kept in creation
// order and disposed of with it, a window handle once a window exists, and
// the transfer of the children's data through a buffer.
#pragma once

#include <vector>

#include "platform/TMessage.h"
#include "platform/Windows.h"

class TWindowsObject {
 public:
  // Making an object never creates a window. A child registers itself with
  // its parent, which then owns it: children must be made with new.
  explicit TWindowsObject(TWindowsObject* AParent);
  virtual ~TWindowsObject();
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  HWND HWindow = nullptr;
  int Status = 0;
  TWindowsObject* Parent;
  void* TransferBuffer = nullptr;

  const std::vector<TWindowsObject*>& Children() const { return children_; }

  virtual int GetId() const { return -1; }
  // Moves this object's slice of a transfer buffer and returns its size.
  virtual Word Transfer(void* DataPtr, Word TransferFlag);
  // Walks the transfer-enabled children in creation order, giving each the
  // next slice of TransferBuffer. Moves nothing while no window exists.
  virtual void TransferData(Word Direction);
  // True when every child agrees.
  virtual bool CanClose();
  // Called once the window exists; sets up the children.
  virtual void SetupWindow();

  // Message-response methods by message number; true when handled.
  virtual bool DispatchMsg(unsigned MsgNumber, TMessage& Msg);

  bool IsTransferEnabled() const { return transfer_; }
  void EnableTransfer() { transfer_ = true; }

 private:
  std::vector<TWindowsObject*> children_;
  bool transfer_ = false;
};
