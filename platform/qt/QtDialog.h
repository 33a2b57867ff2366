// A dialog window built from a dialog template: the controls in template
// order at their places in dialog units, the menu, and the dialog keyboard
// interface. What the user does reaches the window object as messages.
#pragma once

#include <memory>
#include <vector>

#include <QDialog>
#include <QIcon>

#include "platform/TControlPeer.h"
#include "platform/TMessage.h"
#include "platform/TResource.h"

class QMenuBar;
class TWindowsObject;
struct TDialogUnits;

class TQtDialog final : public QDialog {
 public:
  TQtDialog(const TDlgTemplate& Template, const TResourceTable& Resources, const QIcon& Icon,
            QWidget* Owner, TWindowsObject* Object, bool Modal);
  ~TQtDialog() override;

  // The window object receives no more messages.
  void Detach() { object_ = nullptr; }

  QWidget* Item(int Id) const;
  TControlPeer* PeerOf(const QWidget* Control) const;
  // The area below the menu that holds the controls.
  QWidget* Client() const { return client_; }

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  struct TControl {
    const TDlgItemTemplate* Template;
    QWidget* Widget;
    int Group;  // index of the control that starts its group
    std::unique_ptr<TControlPeer> Peer;
  };

  void BuildMenu(const TMenuTemplate& Menu);
  void BuildControls(const TDlgTemplate& Template, const TDialogUnits& Units);
  void Send(TMessage Msg);
  void SendCommand(int Id, QWidget* Control, Word NotifyCode);
  // Another window is modal over this one.
  bool Blocked() const;
  bool KeyboardInterfaceActive() const;
  // Tab, arrows, Enter and Escape; true when the key was taken.
  bool DialogKey(QKeyEvent* Event);
  // Opens the menu bar's first menu; false when there is none to open.
  bool EnterMenuBar();
  void MoveTab(bool Forward);
  void MoveInGroup(bool Forward);
  int FocusedControl() const;
  bool CanFocus(int Index) const;

  TWindowsObject* object_;
  bool modal_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::vector<TControl> controls_;
};
