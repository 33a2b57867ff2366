#include "gui/GrafiekBediening.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "form/T_MainDlgBuf.h"
#include "gui/GrafiekWidget.h"
#include "verdeling/Bereik.h"
#include "verdeling/Inhoud.h"

namespace {

QLineEdit* Grensveld(QWidget* Parent) {
  auto* field = new QLineEdit(Parent);
  field->setMaxLength(C_MaxLongStr);
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  return field;
}

QLabel* Label(const char* Text, QLineEdit* Buddy, QWidget* Parent) {
  auto* label = new QLabel(QString::fromUtf8(Text), Parent);
  label->setBuddy(Buddy);
  return label;
}

}  // namespace

TGrafiekBediening::TGrafiekBediening(TGrafiekWidget* Grafiek, QWidget* Parent)
    : QWidget(Parent),
      grafiek_(Grafiek),
      kromme_(new QCheckBox(QStringLiteral("normale &kromme"), this)),
      verdelingsfunctie_(new QCheckBox(QStringLiteral("&verdelingsfunctie"), this)),
      a_(Grensveld(this)),
      b_(Grensveld(this)),
      tonen_(new QPushButton(QStringLiteral("Bereik &tonen"), this)),
      volledig_(new QPushButton(QStringLiteral("V&olledig bereik"), this)) {
  tonen_->setAutoDefault(false);
  volledig_->setAutoDefault(false);
  auto* opties = new QHBoxLayout;
  opties->setContentsMargins(0, 0, 0, 0);
  opties->addWidget(kromme_);
  opties->addWidget(verdelingsfunctie_);
  opties->addStretch(1);
  opties->addWidget(volledig_);
  auto* bereik = new QHBoxLayout;
  bereik->setContentsMargins(0, 0, 0, 0);
  bereik->addWidget(Label("&a =", a_, this));
  bereik->addWidget(a_);
  bereik->addWidget(Label("&b =", b_, this));
  bereik->addWidget(b_);
  bereik->addWidget(tonen_);
  bereik->addStretch(1);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addLayout(opties);
  rows->addLayout(bereik);

  connect(kromme_, &QCheckBox::toggled, this, [this](bool On) {
    T_GrafiekOpties o = grafiek_->Opties();
    o.normaleKromme = On;
    grafiek_->ZetOpties(o);
  });
  connect(verdelingsfunctie_, &QCheckBox::toggled, this, [this](bool On) {
    T_GrafiekOpties o = grafiek_->Opties();
    o.verdelingsfunctie = On;
    grafiek_->ZetOpties(o);
  });
  connect(volledig_, &QPushButton::clicked, grafiek_, &TGrafiekWidget::VolledigBereik);
  connect(tonen_, &QPushButton::clicked, this, &TGrafiekBediening::ToonBereik);
  connect(a_, &QLineEdit::returnPressed, this, &TGrafiekBediening::ToonBereik);
  connect(b_, &QLineEdit::returnPressed, this, &TGrafiekBediening::ToonBereik);
  grafiek_->BijWijziging([this] { Volg(); });
  Volg();
}

void TGrafiekBediening::Volg() {
  const T_Inhoud* inhoud = grafiek_->Inhoud();
  const QSignalBlocker blockKromme(kromme_);
  const QSignalBlocker blockFunctie(verdelingsfunctie_);
  kromme_->setEnabled(inhoud && KrommeMogelijk(*inhoud) && !grafiek_->Opties().verdelingsfunctie);
  kromme_->setChecked(grafiek_->Opties().normaleKromme);
  verdelingsfunctie_->setChecked(grafiek_->Opties().verdelingsfunctie);
}

bool TGrafiekBediening::ToonBereik() {
  const T_Inhoud* inhoud = grafiek_->Inhoud();
  if (!inhoud) return false;
  T_GrafiekOpties o = grafiek_->Opties();
  if (a_->text().trimmed().isEmpty() && b_->text().trimmed().isEmpty()) {
    o.bereik.reset();
    grafiek_->ZetOpties(o);
    return true;
  }
  const T_BereikInvoer in =
      LeesBereik(a_->text().toStdString(), b_->text().toStdString(), inhoud->berekening.n);
  if (!in.Goed()) {
    QLineEdit* bad = in.fout == 'a' ? a_ : b_;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("fout"), QString::fromUtf8(in.melding),
                    QMessageBox::Ok, window());
    box.setInformativeText(QString::fromUtf8(in.reden));
    box.exec();
    window()->activateWindow();
    bad->setFocus();
    bad->selectAll();
    return false;
  }
  o.bereik = in.bereik;
  grafiek_->ZetOpties(o);
  return true;
}
