#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtHandles.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtWindowSystem.h"

namespace {

QMessageBox::Icon BoxIcon(unsigned Flags) {
  switch (Flags & mb_IconMask) {
    case mb_IconStop: return QMessageBox::Critical;
    case mb_IconExclamation: return QMessageBox::Warning;
    case mb_IconInformation: return QMessageBox::Information;
    case mb_IconQuestion: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// Lines are separated by a carriage return, a line feed or both.
QString BoxText(const char* Text) {
  QString text = FromAnsi(Text ? Text : "");
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// A Yes/No box has no cancel: Escape and the close button do nothing (a
// plain QMessageBox would take them as No).
class TBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool NoEscape = false;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    if (NoEscape && Event->key() == Qt::Key_Escape) return Event->accept();
    QMessageBox::keyPressEvent(Event);
  }
  void closeEvent(QCloseEvent* Event) override {
    if (NoEscape && !clickedButton()) return Event->ignore();
    QMessageBox::closeEvent(Event);
  }
};

}  // namespace

int QtMessageBox(HWND Owner, const char* Text, const char* Caption, unsigned Flags) {
  QWidget* owner = ToWidget(Owner);
  TBox box(BoxIcon(Flags), FromAnsi(Caption ? Caption : ""), BoxText(Text), QMessageBox::NoButton,
           owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  // The buttons keep the system box's own texts, whatever language Qt
  // speaks.
  if ((Flags & mb_TypeMask) == mb_YesNo) {
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    yes->setText(QStringLiteral("&Yes"));
    box.setDefaultButton(yes);
    box.addButton(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.NoEscape = true;
  } else {
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  box.exec();
  // The owner becomes the active window again, with its focus where it was.
  if (owner) owner->activateWindow();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return id_Yes;
    case QMessageBox::No: return id_No;
    default: return id_Ok;
  }
}
