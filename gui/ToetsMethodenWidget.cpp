#include "gui/ToetsMethodenWidget.h"

#include <QLabel>
#include <QTableWidget>

#include "gui/MethodenRooster.h"
#include "resources/Labels.h"
#include "toets/ToetsInhoud.h"
#include "verdeling/GetalTekst.h"

namespace {

constexpr const char* C_Koppen[] = {"kritiek gebied", "overschrijdingskans", "werkelijke α",
                                    "beslissing"};
constexpr int C_Kolommen = 4;
constexpr int C_Rijen = 5;
constexpr const char* C_Gebruikt = "▶ ";

QString Tekst(const std::string& Text) { return QString::fromStdString(Text); }

}  // namespace

TToetsMethodenWidget::TToetsMethodenWidget(QWidget* Parent)
    : QWidget(Parent),
      rooster_(new QTableWidget(C_Rijen, C_Kolommen, this)),
      toelichting_(new QLabel(this)) {
  ZetMethodenRooster(this, rooster_, toelichting_);
  QStringList heads;
  for (const char* kop : C_Koppen) heads << QString::fromUtf8(kop);
  rooster_->setHorizontalHeaderLabels(heads);
}

void TToetsMethodenWidget::Leeg() {
  rooster_->clearContents();
  toelichting_->clear();
}

void TToetsMethodenWidget::Toon(const T_Berekening& B, const T_ToetsVraag& Vraag) {
  const std::array<T_ToetsMethode, 5> methoden = ToetsPerMethode(B, Vraag);
  QFont bold = font();
  bold.setBold(true);
  QStringList notes;
  for (int r = 0; r < C_Rijen; ++r) {
    const T_ToetsMethode& m = methoden[static_cast<std::size_t>(r)];
    QString name = QString::fromUtf8(MethodeLabel(m.Meth));
    if (m.gebruikt) name = QString::fromUtf8(C_Gebruikt) + name;
    auto* head = new QTableWidgetItem(name);
    if (m.gebruikt) head->setFont(bold);
    rooster_->setVerticalHeaderItem(r, head);
    const T_ToetsUitkomst& u = m.uitkomst;
    const std::string cells[C_Kolommen] = {
        GebiedTekst(u.gebied),
        GetalTekst(u.overschrijdingskans),
        GetalTekst(u.werkelijkeAlfa),
        u.verwerpen ? "H₀ verwerpen" : "H₀ niet verwerpen",
    };
    for (int c = 0; c < C_Kolommen; ++c) {
      auto* cell = new QTableWidgetItem(m.beschikbaar ? Tekst(cells[c]) : QStringLiteral("—"));
      cell->setTextAlignment(m.beschikbaar && (c == 1 || c == 2)
                                 ? Qt::AlignRight | Qt::AlignVCenter
                                 : Qt::AlignHCenter | Qt::AlignVCenter);
      if (!m.beschikbaar) cell->setToolTip(Tekst(m.reden));
      if (m.gebruikt) cell->setFont(bold);
      rooster_->setItem(r, c, cell);
    }
    if (!m.beschikbaar)
      notes << QStringLiteral("— %1: %2")
                   .arg(QString::fromUtf8(MethodeLabel(m.Meth)), Tekst(m.reden));
  }
  const bool twee = Vraag.H1 == T_Alternatief::Tweezijdig;
  QString text =
      QStringLiteral(
          "%1de methode van het formulier. De overschrijdingskans is vergeleken met %2 = %3.")
          .arg(QString::fromUtf8(C_Gebruikt), twee ? QStringLiteral("½α") : QStringLiteral("α"),
               Tekst(GetalTekst(twee ? Vraag.alfa / 2 : Vraag.alfa)));
  for (const QString& note : notes) text += QLatin1Char('\n') + note;
  toelichting_->setText(text);
}
