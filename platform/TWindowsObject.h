// The base of every window object: a parent, children kept in creation
// order and disposed of with it, a window handle once a window exists, the
// transfer of the children's data through a buffer, and the routing of the
// window's commands to message-response methods. The operations are
// virtual so that a window object can replace any step: the layer's
// dialogs and controls replace what differs for them, the program's main
// window only GetClassName, GetWindowClass and DispatchMsg.
#pragma once

#include <vector>

#include "platform/TMessage.h"
#include "platform/Windows.h"

// Flags of a window object.
inline constexpr unsigned wb_KBHandler = 0x0001;  // dialog keyboard interface on activation

class TWindowsObject {
 public:
  // Making an object never creates a window. A child registers itself with
  // its parent, which then owns it: children must be made with new.
  explicit TWindowsObject(TWindowsObject* AParent);
  // Destroys the window if it still exists and disposes of the children.
  virtual ~TWindowsObject();
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  HWND HWindow = nullptr;
  int Status = 0;
  TWindowsObject* Parent;
  void* TransferBuffer = nullptr;
  unsigned Flags = 0;

  const std::vector<TWindowsObject*>& Children() const { return children_; }
  // The child whose window is Window, or null.
  TWindowsObject* ChildWithHandle(HWND Window) const;

  virtual int GetId() const { return -1; }
  // Creates the window; false, with Status set, when it cannot.
  virtual bool Create();
  // Destroys the window, if there is one.
  virtual void Destroy();
  void Show(int ShowCmd);

  // Moves this object's slice of a transfer buffer and returns its size.
  virtual Word Transfer(void* DataPtr, Word TransferFlag);
  // Walks the transfer-enabled children in creation order, giving each the
  // next slice of TransferBuffer. Moves nothing while no window exists.
  virtual void TransferData(Word Direction);
  // True when every child agrees.
  virtual bool CanClose();
  // Closes the window when it may be closed, and disposes of this object.
  virtual void CloseWindow();
  // Called once the window exists; sets up the children.
  virtual void SetupWindow();
  // Takes a newly created window and sets it up; false, with Status
  // em_InvalidWindow, when there is none.
  bool AttachWindow(HWND Window);

  // Message-response methods by message number; true when handled.
  virtual bool DispatchMsg(unsigned MsgNumber, TMessage& Msg);

  // wm_Command: menu commands as cm_First + command, via the object of the
  // focused control; controls' notifications as nf_First + code to their
  // object, or as id_First + id to this window when they have none.
  virtual void WMCommand(TMessage& Msg);
  virtual void WMActivate(TMessage& Msg);
  // For the application's main window, posts the quit message.
  virtual void WMDestroy(TMessage& Msg);
  // What happens to messages that no method takes.
  virtual void DefCommandProc(TMessage& Msg);
  virtual void DefChildProc(TMessage& Msg);
  // A control object passes its notification on as id_First + id.
  virtual void DefNotificationProc(TMessage& Msg);

  bool IsTransferEnabled() const { return transfer_; }
  void EnableTransfer() { transfer_ = true; }
  void EnableKBHandler() { Flags |= wb_KBHandler; }

 private:
  std::vector<TWindowsObject*> children_;
  bool transfer_ = false;
};
