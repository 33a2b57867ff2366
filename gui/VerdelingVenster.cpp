#include "gui/VerdelingVenster.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/T_VerdelingWindow.h"

TVerdelingVenster::TVerdelingVenster(QWidget* Owner, T_VerdelingWindow* Object)
    : TQtWindow(Owner, Object), object_(Object), tabs_(new QTabWidget(this)) {
  setWindowTitle(QStringLiteral("Verdeling"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  tabs_->addTab(new QWidget, QStringLiteral("Grafiek"));
  tabs_->addTab(new QWidget, QStringLiteral("Tabel"));
  tabs_->addTab(new QWidget, QStringLiteral("Methoden"));
  resize(800, 560);
  tabs_->setFocus();
}

void TVerdelingVenster::Refresh() {}

void RegisterVerdelingVenster() {
  RegisterQtWindow(T_VerdelingWindow::ClassName, [](QWidget* Owner, TWindowsObject* Object) {
    auto* verdeling = dynamic_cast<T_VerdelingWindow*>(Object);
    return verdeling ? new TVerdelingVenster(Owner, verdeling) : nullptr;
  });
}
