#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QTranslator>

#include "platform/MessageBox.h"
#include "platform/qt/QtTranslation.h"
#include "platform/qt/QtWindowSystem.h"

struct TQtPlatform::TImpl {
  TImpl(int& Argc, char** Argv, const TResourceTable& Resources)
      : App(Argc, Argv), System(Resources) {
    InstallQtDutch(Translator);
  }
  QApplication App;
  QTranslator Translator;
  TQtWindowSystem System;
  TMessageBoxHandler OldHandler;
};

TQtPlatform::TQtPlatform(int& Argc, char** Argv, const TResourceTable& Resources)
    : impl_(std::make_unique<TImpl>(Argc, Argv, Resources)) {
  // The program ends when its main window is destroyed, not before.
  QApplication::setQuitOnLastWindowClosed(false);
  SetWindowSystem(&impl_->System);
  impl_->OldHandler = SetMessageBoxHandler(QtMessageBox);
}

TQtPlatform::~TQtPlatform() {
  SetMessageBoxHandler(std::move(impl_->OldHandler));
  SetWindowSystem(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TQtPlatform::SetResources(const TResourceTable& Resources) {
  impl_->System.SetResources(Resources);
}
