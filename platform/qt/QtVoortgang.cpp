#include "platform/qt/QtVoortgang.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int C_Schaal = 1000;

// Escape and the close button ask to stop; the dialog closes only when the
// search ends.
class TVoortgangDialoog final : public QDialog {
 public:
  TVoortgangDialoog(QWidget* Parent, bool& Stop) : QDialog(Parent), stop_(Stop) {}
  void reject() override { stop_ = true; }

 private:
  bool& stop_;
};

}  // namespace

TQtVoortgang::~TQtVoortgang() { Sluit(); }

void TQtVoortgang::Begin() {
  stop_ = false;
  focus_ = QApplication::focusWidget();
  venster_ = focus_ ? focus_->window() : QApplication::activeWindow();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cursor_ = true;
}

bool TQtVoortgang::Toon(const char* Wat, double Deel) {
  auto* d = new TVoortgangDialoog(venster_, stop_);
  dialoog_ = d;
  d->setObjectName(QStringLiteral("Voortgang"));
  d->setWindowTitle(QStringLiteral("Bezig"));
  d->setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(d);
  auto* label = new QLabel(QString::fromUtf8(Wat) + QStringLiteral(" …"), d);
  layout->addWidget(label);
  balk_ = new QProgressBar(d);
  balk_->setRange(0, C_Schaal);
  balk_->setValue(static_cast<int>(Deel * C_Schaal));
  balk_->setAccessibleName(QString::fromUtf8(Wat));
  label->setBuddy(balk_);
  layout->addWidget(balk_);
  auto* stop = new QPushButton(QStringLiteral("&Stop"), d);
  stop->setObjectName(QStringLiteral("Stop"));
  stop->setDefault(true);
  QObject::connect(stop, &QPushButton::clicked, d, [this] { stop_ = true; });
  layout->addWidget(stop, 0, Qt::AlignRight);
  d->setMinimumWidth(d->fontMetrics().averageCharWidth() * 40);
  // The dialog takes the pointer; the window behind it keeps the wait cursor.
  if (cursor_) {
    QApplication::restoreOverrideCursor();
    cursor_ = false;
  }
  if (venster_) venster_->setCursor(Qt::WaitCursor);
  d->show();
  stop->setFocus();
  QCoreApplication::processEvents();
  return !stop_;
}

bool TQtVoortgang::Stand(double Deel) {
  if (balk_) balk_->setValue(static_cast<int>(Deel * C_Schaal));
  QCoreApplication::processEvents();
  return !stop_;
}

void TQtVoortgang::Einde() {
  Sluit();
  if (focus_) {
    focus_->activateWindow();
    focus_->setFocus();
  }
  focus_ = nullptr;
  venster_ = nullptr;
}

void TQtVoortgang::Sluit() {
  if (cursor_) {
    QApplication::restoreOverrideCursor();
    cursor_ = false;
  }
  if (dialoog_) {
    if (venster_) venster_->unsetCursor();
    dialoog_->hide();
    delete dialoog_;
    dialoog_ = nullptr;
    balk_ = nullptr;
  }
}
