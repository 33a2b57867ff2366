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

class QAbstractButton;
class QButtonGroup;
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
  // Where a dialog's position counts from: the screen's corner, or that of
  // the owner's client area.
  static QPoint OriginIn(QWidget* Owner);
  // The focus starts on the first tab stop.
  void FocusFirstTabStop();
  void BuildControls(const TDlgTemplate& Template, const TDialogUnits& Units);
  // One factory a control kind: each makes the widget on the client area
  // and, for the controls that window objects address, its peer. Radio
  // buttons join the group's button group, made with its first button.
  struct TMadeControl {
    QWidget* Widget;
    std::unique_ptr<TControlPeer> Peer;
  };
  TMadeControl MakeControl(const TDlgItemTemplate& Item, QButtonGroup*& RadioGroup);
  TMadeControl MakeEdit(const TDlgItemTemplate& Item, const QString& Text);
  TMadeControl MakeRadioButton(const TDlgItemTemplate& Item, const QString& Text,
                               QButtonGroup*& Group);
  TMadeControl MakePushButton(const TDlgItemTemplate& Item, const QString& Text);
  // What every button shares: the dialog style, the click as bn_Clicked.
  TMadeControl MakeButton(const TDlgItemTemplate& Item, QAbstractButton* Button,
                          QButtonGroup* Group);
  QWidget* MakeFrame();
  TMadeControl MakeStatic(const TDlgItemTemplate& Item, const QString& Text);
  // Focus policy, place, state and the key filter that every control gets.
  void PlaceControl(const TDlgItemTemplate& Item, const TDialogUnits& Units, QWidget* Widget);
  void Send(TMessage Msg);
  void SendCommand(int Id, QWidget* Control, Word NotifyCode);
  // Another window is modal over this one.
  bool Blocked() const;
  bool KeyboardInterfaceActive() const;
  // Tab, arrows, Enter and Escape; true when the key was taken.
  bool DialogKey(QKeyEvent* Event);
  // Opens the menu bar's first menu; false when there is none to open.
  bool EnterMenuBar();
  // Enter: the focused push button, or else the default one, is clicked;
  // without either the dialog gets id_Ok.
  void PressEnter(int Focused);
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
