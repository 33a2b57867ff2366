#include "gui/HandleidingVenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/TApplication.h"
#include "platform/TWindowsObject.h"
#include "resources/Handleiding.h"
#include "resources/ResourceIds.h"

namespace {

// F1 anywhere in the program: the main window's command "Handleiding",
// as if chosen from its menu. A window that a modal dialog blocks gets no
// keys, so F1 there reaches the dialog and works just the same.
class TF1Filter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Receiver, QEvent* Event) override {
    if (Event->type() != QEvent::KeyPress || !Receiver->isWidgetType())
      return QObject::eventFilter(Receiver, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !Application ||
        !Application->MainWindow)
      return QObject::eventFilter(Receiver, Event);
    TMessage msg;
    msg.Message = wm_Command;
    msg.WParam = Word(cm_HelpHandleiding);
    Application->MainWindow->DispatchMsg(cm_First + cm_HelpHandleiding, msg);
    return true;
  }
};

}  // namespace

THandleidingVenster::THandleidingVenster(TWindowsObject* Object)
    : TQtWindow(nullptr, Object), tekst_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Handleiding"));
  const std::string_view html = HandleidingHtml();
  tekst_->setHtml(QString::fromUtf8(html.data(), qsizetype(html.size())));
  tekst_->setOpenLinks(true);
  tekst_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tekst_);

  // About 80 characters wide and 40 lines high, within the screen.
  const int line = fontMetrics().height();
  QSize size(fontMetrics().averageCharWidth() * 84, line * 40);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
  tekst_->setFocus();
}

void RegisterHandleidingVenster() {
  RegisterQtWindow(C_HandleidingClass, [](QWidget*, TWindowsObject* Object) -> TQtWindow* {
    return new THandleidingVenster(Object);
  });
  static QPointer<TF1Filter> filter;
  if (!filter && qApp) {
    filter = new TF1Filter(qApp);
    qApp->installEventFilter(filter);
  }
}
