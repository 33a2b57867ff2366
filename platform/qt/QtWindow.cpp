#include "platform/qt/QtWindow.h"

#include <map>

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/TWindowsObject.h"
#include "platform/qt/QtHandles.h"

namespace {

std::map<std::string, TQtWindowMaker>& Makers() {
  static std::map<std::string, TQtWindowMaker> makers;
  return makers;
}

}  // namespace

TQtWindow::TQtWindow(QWidget* Owner, TWindowsObject* Object)
    : QWidget(Owner, Qt::Window), object_(Object) {}

// A window that a modal one blocks gets neither keys nor close requests
// from Qt; a dialog modal to another window leaves this one usable.
void TQtWindow::SendClose() {
  if (!object_) return;
  TMessage msg;
  msg.Message = wm_Close;
  msg.Receiver = ToHandle(this);
  // The object may dispose of itself: this widget only goes later.
  object_->DispatchMsg(msg.Message, msg);
}

void TQtWindow::closeEvent(QCloseEvent* Event) {
  // The window object decides; it destroys the window when it closes.
  Event->ignore();
  SendClose();
}

void TQtWindow::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier)
    SendClose();
  else
    QWidget::keyPressEvent(Event);
}

void RegisterQtWindow(const std::string& ClassName, TQtWindowMaker Maker) {
  Makers()[ClassName] = std::move(Maker);
}

const TQtWindowMaker* QtWindowMaker(const std::string& ClassName) {
  auto maker = Makers().find(ClassName);
  return maker == Makers().end() ? nullptr : &maker->second;
}
