/*
 * Creates, shows, runs and destroys the program's windows as Qt widgets, with the widget pointer
 * itself as the handle. A class must be registered here before a window or dialog that names it
 * can be made; a plain window also needs a maker registered under the same name. Destroying only
 * queues the widget for deletion, which the event loop or the end of MessageLoop carries out.
 */
#include "platform/qt/QtWindowSystem.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt/QtDialog.h"
#include "platform/qt/QtHandles.h"
#include "platform/qt/QtWindow.h"

namespace {

TQtDialog* DialogOf(HWND Window) {
  QWidget* widget = ToWidget(Window);
  // window() climbs to the top-level widget, so a control's handle and the dialog's own both give
  // the dialog; a handle in another kind of window gives null.
  return widget ? dynamic_cast<TQtDialog*>(widget->window()) : nullptr;
}

}  // namespace

bool TQtWindowSystem::GetClassInfo(const char* ClassName) {
  return ClassName && classes_.count(ClassName) > 0;
}

bool TQtWindowSystem::RegisterClass(const TWndClass& WndClass) {
  // A name already registered keeps its first entry, icon included.
  if (!WndClass.lpszClassName || GetClassInfo(WndClass.lpszClassName)) return false;
  classes_[WndClass.lpszClassName] = WndClass;
  return true;
}

QIcon TQtWindowSystem::LoadIcon(int Id) const {
  const TIconTemplate* icon = resources_->FindIcon(Id);
  return icon ? QIcon(QPixmap(icon->Xpm)) : QIcon();
}

HWND TQtWindowSystem::CreateDialog(const TResName& Template, HWND Owner, TWindowsObject* Object,
                                   bool Modal) {
  const TDlgTemplate* dialog = resources_->FindDialog(Template);
  if (!dialog) return nullptr;
  QIcon icon;
  if (dialog->ClassName) {
    // A dialog of its own class takes the class's icon.
    auto wndClass = classes_.find(dialog->ClassName);
    // A template that names an unregistered class makes no dialog; one that names no class gets a
    // null icon.
    if (wndClass == classes_.end()) return nullptr;
    icon = LoadIcon(wndClass->second.hIcon);
  }
  return ToHandle(new TQtDialog(*dialog, *resources_, icon, ToWidget(Owner), Object, Modal));
}

HWND TQtWindowSystem::CreateWindow(const char* ClassName, HWND Owner, TWindowsObject* Object) {
  auto wndClass = ClassName ? classes_.find(ClassName) : classes_.end();
  const TQtWindowMaker* maker = ClassName ? QtWindowMaker(ClassName) : nullptr;
  if (wndClass == classes_.end() || !maker) return nullptr;
  TQtWindow* window = (*maker)(ToWidget(Owner), Object);
  if (!window) return nullptr;
  if (QIcon icon = LoadIcon(wndClass->second.hIcon); !icon.isNull()) window->setWindowIcon(icon);
  return ToHandle(window);
}

void TQtWindowSystem::InvalidateWindow(HWND Window) {
  if (auto* window = dynamic_cast<TQtWindow*>(ToWidget(Window))) window->Refresh();
}

int TQtWindowSystem::RunModal(HWND Dialog) {
  TQtDialog* dialog = DialogOf(Dialog);
  if (!dialog) return em_InvalidWindow;
  // Blocks in a nested event loop until the dialog ends; the value given to EndDialog goes through
  // done() and comes back here.
  int result = dialog->exec();
  // The owner becomes the active window again, with its focus where it was.
  if (QWidget* owner = dialog->parentWidget()) owner->activateWindow();
  return result;
}

void TQtWindowSystem::EndDialog(HWND Dialog, int RetValue) {
  if (TQtDialog* dialog = DialogOf(Dialog)) dialog->done(RetValue);
}

void TQtWindowSystem::DestroyWindow(HWND Window) {
  QWidget* widget = ToWidget(Window);
  if (!widget) return;
  // Detaching comes before hide(), so that nothing the hiding or the later deletion sets off
  // reaches the window object, which may be gone by then.
  if (auto* dialog = dynamic_cast<TQtDialog*>(widget)) dialog->Detach();
  if (auto* window = dynamic_cast<TQtWindow*>(widget)) window->Detach();
  widget->hide();
  // Later, from the event loop: the window may be in the middle of an
  // event of its own.
  widget->deleteLater();
}

void TQtWindowSystem::ShowWindow(HWND Window, int ShowCmd) {
  QWidget* widget = ToWidget(Window);
  if (!widget) return;
  switch (ShowCmd) {
    case sw_Hide: widget->hide(); break;
    case sw_ShowMinimized: widget->showMinimized(); break;
    default:
      widget->showNormal();
      widget->raise();
      widget->activateWindow();
      break;
  }
}

HWND TQtWindowSystem::GetDlgItem(HWND Dialog, int Id) {
  TQtDialog* dialog = DialogOf(Dialog);
  return dialog ? ToHandle(dialog->Item(Id)) : nullptr;
}

TControlPeer* TQtWindowSystem::GetPeer(HWND Control) {
  TQtDialog* dialog = DialogOf(Control);
  return dialog ? dialog->PeerOf(ToWidget(Control)) : nullptr;
}

bool TQtWindowSystem::IsPushButton(HWND Control) {
  // Qt's check boxes and radio buttons do not derive from QPushButton and give false.
  return dynamic_cast<QPushButton*>(ToWidget(Control)) != nullptr;
}

HWND TQtWindowSystem::GetFocus() { return ToHandle(QApplication::focusWidget()); }

void TQtWindowSystem::SetFocus(HWND Control) {
  if (QWidget* widget = ToWidget(Control)) widget->setFocus(Qt::OtherFocusReason);
}

int TQtWindowSystem::MessageLoop(const std::function<bool()>& Idle) {
  // A quit posted before the loop started skips it: PostQuitMessage(3) and then MessageLoop
  // returns 3 without waiting for events.
  if (!quitPosted_) {
    QEventLoop loop;
    loop_ = &loop;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Idle runs when the dispatcher is about to wait for events, also in a modal dialog's nested
    // loop. While it answers true, wakeUp() keeps the wait from blocking, so Idle soon gets
    // another turn. With the loop as context the connection ends with it, before the reference to
    // Idle goes stale.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&Idle, dispatcher] {
                       if (Idle()) dispatcher->wakeUp();
                     });
    loop.exec();
    loop_ = nullptr;
  }
  // Windows closed on the way out go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  quitPosted_ = false;
  return quitCode_;
}

void TQtWindowSystem::PostQuitMessage(int ExitCode) {
  quitPosted_ = true;
  quitCode_ = ExitCode;
  if (loop_) loop_->exit(ExitCode);
}
