// The Qt side of a TWindow: a top-level widget owned by its owner's window
// that reports closing to its window object, and the makers of such
// widgets by window class, which the GUI of each class registers.
#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "platform/TMessage.h"

class TWindowsObject;

class TQtWindow : public QWidget {
 public:
  TQtWindow(QWidget* Owner, TWindowsObject* Object);

  // The window object receives no more messages.
  void Detach() { object_ = nullptr; }
  TWindowsObject* Object() const { return object_; }
  // Shows the window object's data anew.
  virtual void Refresh() {}

 protected:
  void closeEvent(QCloseEvent* Event) override;
  // Escape closes the window.
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void SendClose();

  TWindowsObject* object_;
};

// Makes the widget of a window of one class.
using TQtWindowMaker = std::function<TQtWindow*(QWidget* Owner, TWindowsObject* Object)>;

// The maker of the class's windows from now on.
void RegisterQtWindow(const std::string& ClassName, TQtWindowMaker Maker);
// The class's maker, or null.
const TQtWindowMaker* QtWindowMaker(const std::string& ClassName);
