#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QTranslator>

#include "platform/MessageBox.h"
#include "platform/qt/QtTranslation.h"
#include "platform/qt/QtVoortgang.h"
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
  TQtVoortgang Voortgang;
  T_VoortgangWeergave* OudeVoortgang = nullptr;
};

TQtPlatform::TQtPlatform(int& Argc, char** Argv, const TResourceTable& Resources)
    : impl_(std::make_unique<TImpl>(Argc, Argv, Resources)) {
  // The program ends when its main window is destroyed, not before.
  QApplication::setQuitOnLastWindowClosed(false);
  SetWindowSystem(&impl_->System);
  impl_->OldHandler = SetMessageBoxHandler(QtMessageBox);
  impl_->OudeVoortgang = ZetVoortgangWeergave(&impl_->Voortgang);
}

TQtPlatform::~TQtPlatform() {
  ZetVoortgangWeergave(impl_->OudeVoortgang);
  SetMessageBoxHandler(std::move(impl_->OldHandler));
  SetWindowSystem(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TQtPlatform::SetResources(const TResourceTable& Resources) {
  impl_->System.SetResources(Resources);
}
