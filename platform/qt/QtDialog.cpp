/*
 * Builds a dialog's widgets from a template and reports what the user does to the window object as
 * messages. The constructor sets the font first, because the sizes and positions in dialog units
 * are computed from it, and then makes the menu, the client area and the controls, which stay in
 * template order in controls_. Keys reach DialogKey from the event filter on the controls or from
 * keyPressEvent on the dialog. Clicks, edits and menu choices go through SendCommand, which drops
 * them while another modal widget is active; Send hands the message to the object, which decides
 * whether the dialog closes.
 */
#include "platform/qt/QtDialog.h"

#include <cstring>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include "platform/TApplication.h"
#include "platform/TWindowsObject.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/QtHandles.h"
#include "platform/qt/QtPeers.h"

namespace {

bool IsClass(const TDlgItemTemplate& Item, const char* Name) {
  return Item.ClassName && std::strcmp(Item.ClassName, Name) == 0;
}

unsigned long ButtonType(const TDlgItemTemplate& Item) { return Item.Style & bs_TypeMask; }

bool IsPushButtonItem(const TDlgItemTemplate& Item) {
  return IsClass(Item, "BUTTON") &&
         (ButtonType(Item) == bs_PushButton || ButtonType(Item) == bs_DefPushButton);
}

bool IsRadioItem(const TDlgItemTemplate& Item) {
  return IsClass(Item, "BUTTON") && ButtonType(Item) == bs_AutoRadioButton;
}

enum class TControlKind { Edit, GroupBox, RadioButton, CheckBox, PushButton, Frame, Static };

// The kind of control a template item makes: by its class name, the
// button kinds by their style; what is neither edit nor button is static.
TControlKind KindOf(const TDlgItemTemplate& Item) {
  if (IsClass(Item, "EDIT")) return TControlKind::Edit;
  if (IsClass(Item, "BUTTON")) {
    // A button type not listed here, the default push button included, becomes a push button.
    switch (ButtonType(Item)) {
      case bs_GroupBox: return TControlKind::GroupBox;
      case bs_AutoRadioButton: return TControlKind::RadioButton;
      case bs_AutoCheckBox: return TControlKind::CheckBox;
      default: return TControlKind::PushButton;
    }
  }
  if ((Item.Style & ss_TypeMask) == ss_BlackFrame) return TControlKind::Frame;
  return TControlKind::Static;
}

Qt::WindowFlags WindowFlags(unsigned long Style, bool Modal) {
  Qt::WindowFlags flags = (Modal || (Style & ds_ModalFrame)) ? Qt::Dialog : Qt::Window;
  // This hint turns off Qt's default window decorations, so that the title and buttons come from
  // the style bits below.
  flags |= Qt::CustomizeWindowHint;
  // ws_Caption is two bits, one of them ws_Border; testing for a nonzero result would give a
  // merely bordered window a title.
  if ((Style & ws_Caption) == ws_Caption) flags |= Qt::WindowTitleHint;
  if (Style & ws_SysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Style & ws_MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (Style & ws_MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

QFont DialogFont(const TDlgTemplate& Template) {
  if (!(Template.Style & ds_SetFont) || !Template.FaceName) return QApplication::font();
  QFont font(QString::fromUtf8(Template.FaceName));
  font.setPointSize(Template.PointSize);
  // The hint guides Qt to a similar font where the named face is not installed.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// Buttons as a dialog manager has them: check boxes and radio buttons with
// the text close to the mark, where a click anywhere in the control counts;
// push buttons with a dotted focus rectangle, so that the focused button
// differs from the default one, which keeps its heavier border.
class TDialogStyle final : public QProxyStyle {
 public:
  void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                   const QWidget* Widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(Option);
    if (Element != CE_PushButton || !button)
      return QProxyStyle::drawControl(Element, Option, Painter, Widget);
    QStyleOptionButton plain = *button;
    // The base style is kept from drawing its own focus mark; the original option still tells
    // below whether the button has the focus.
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawControl(Element, &plain, Painter, Widget);
    if (!(button->state & State_HasFocus)) return;
    Painter->save();
    QPen pen(button->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
    Painter->setPen(pen);
    Painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. A rectangle 20 wide
    // becomes 15 wide from 2 and covers pixels 2 to 17, leaving two free on either side.
    Painter->drawRect(
        subElementRect(SE_PushButtonFocusRect, button, Widget).adjusted(2, 2, -3, -3));
    Painter->restore();
  }
  QRect subElementRect(SubElement Element, const QStyleOption* Option,
                       const QWidget* Widget) const override {
    if ((Element == SE_CheckBoxClickRect || Element == SE_RadioButtonClickRect) && Option)
      return Option->rect;
    return QProxyStyle::subElementRect(Element, Option, Widget);
  }
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                  const QWidget* Widget) const override {
    if (Metric == PM_RadioButtonLabelSpacing || Metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(Metric, Option, Widget);
  }
};

QStyle* DialogStyle() {
  // setStyle does not take ownership, so the buttons share one style owned by the application
  // object. The QPointer turns null when that object deletes it, and a later call then makes a new
  // one.
  static QPointer<TDialogStyle> style;
  if (!style) {
    style = new TDialogStyle;
    style->setParent(qApp);
  }
  return style;
}

// Adds a menu level of the flat list, starting at Index, to Target.
template <typename TTarget, typename TCommand>
void AddMenuLevel(TTarget* Target, std::span<const TMenuItemTemplate> Items, size_t& Index,
                  const TCommand& Command) {
  while (Index < Items.size()) {
    const TMenuItemTemplate& item = Items[Index++];
    QString text = QString::fromUtf8(item.Text);
    if (item.Flags & mf_Popup) {
      // Index is shared with the nested call, which leaves it behind the submenu's last item. In
      // the list popup, item, item with mf_End, popup, the nested call takes entries 1 and 2, and
      // this level goes on at 3.
      AddMenuLevel(Target->addMenu(text), Items, Index, Command);
    } else {
      int id = item.Command;
      QObject::connect(Target->addAction(text), &QAction::triggered, Target,
                       [Command, id] { Command(id); });
    }
    // A popup's own mf_End is looked at after its contents, since these directly follow it in the
    // list.
    if (item.Flags & mf_End) return;
  }
}

}  // namespace

TQtDialog::TQtDialog(const TDlgTemplate& Template, const TResourceTable& Resources,
                     const QIcon& Icon, QWidget* Owner, TWindowsObject* Object, bool Modal)
    : QDialog(Owner, WindowFlags(Template.Style, Modal)), object_(Object), modal_(Modal) {
  setFont(DialogFont(Template));
  setWindowTitle(QString::fromUtf8(Template.Caption ? Template.Caption : ""));
  if (!Icon.isNull()) setWindowIcon(Icon);
  setSizeGripEnabled(false);

  int menuHeight = 0;
  // Without a menu id, or when the resources have no such menu, the height stays 0 and the client
  // area starts at the top.
  if (const TMenuTemplate* menu = Template.MenuId ? Resources.FindMenu(Template.MenuId) : nullptr) {
    BuildMenu(*menu);
    menuHeight = menuBar_->sizeHint().height();
  }

  TDialogUnits units(font());
  client_ = new QWidget(this);
  // Controls are children of the client area, so their template positions need no allowance for
  // the menu bar.
  client_->setGeometry(0, menuHeight, units.X(Template.cx), units.Y(Template.cy));
  if (menuBar_) menuBar_->setGeometry(0, 0, client_->width(), menuHeight);
  BuildControls(Template, units);

  QSize size(client_->width(), menuHeight + client_->height());
  if (Template.Style & ws_ThickFrame)
    resize(size);
  else
    setFixedSize(size);

  move(OriginIn(Owner) + QPoint(units.X(Template.x), units.Y(Template.y)));
  // With an owner the dialog blocks that window and its parents; without one it blocks the whole
  // application.
  if (Modal) setWindowModality(Owner ? Qt::WindowModal : Qt::ApplicationModal);
  FocusFirstTabStop();
}

QPoint TQtDialog::OriginIn(QWidget* Owner) {
  // Measuring from the client area leaves the owner's menu bar out of the position; other owners
  // are measured from their top left corner.
  if (auto* owner = dynamic_cast<TQtDialog*>(Owner))
    return owner->Client()->mapToGlobal(QPoint(0, 0));
  if (Owner) return Owner->mapToGlobal(QPoint(0, 0));
  return QPoint(0, 0);
}

void TQtDialog::FocusFirstTabStop() {
  // A static or a group box may carry ws_TabStop, but PlaceControl has given it no focus policy,
  // so it is passed over.
  for (const TControl& control : controls_)
    if ((control.Template->Style & ws_TabStop) && control.Widget->focusPolicy() != Qt::NoFocus) {
      control.Widget->setFocus(Qt::OtherFocusReason);
      return;
    }
}

TQtDialog::~TQtDialog() = default;

void TQtDialog::BuildMenu(const TMenuTemplate& Menu) {
  menuBar_ = new QMenuBar(this);
  // The constructor reserves height for the bar inside the window, so it must not move to the
  // desktop's own menu bar.
  menuBar_->setNativeMenuBar(false);
  size_t index = 0;
  // A null control is what marks a menu command for the window object's WMCommand.
  AddMenuLevel(menuBar_, Menu.Items, index, [this](int Id) { SendCommand(Id, nullptr, 0); });
  // Escape in a menu of the bar leaves the menu bar as well (see eventFilter).
  for (QAction* action : menuBar_->actions())
    if (action->menu()) action->menu()->installEventFilter(this);
}

void TQtDialog::BuildControls(const TDlgTemplate& Template, const TDialogUnits& Units) {
  int group = 0;
  QButtonGroup* radioGroup = nullptr;
  for (size_t i = 0; i < Template.Items.size(); ++i) {
    const TDlgItemTemplate& item = Template.Items[i];
    // A group is named by the index of its first item: with ws_Group on items 0 and 3 of five, the
    // groups are 0, 0, 0, 3, 3. MoveTab and MoveInGroup start their scans at that index.
    if (i == 0 || (item.Style & ws_Group)) {
      group = static_cast<int>(i);
      radioGroup = nullptr;
    }
    TMadeControl made = MakeControl(item, radioGroup);
    PlaceControl(item, Units, made.Widget);
    // The item is kept by address, so the template's items must outlive the dialog.
    controls_.push_back(TControl{&item, made.Widget, group, std::move(made.Peer)});
  }
}

TQtDialog::TMadeControl TQtDialog::MakeControl(const TDlgItemTemplate& Item,
                                               QButtonGroup*& RadioGroup) {
  const QString text = QString::fromUtf8(Item.Text ? Item.Text : "");
  switch (KindOf(Item)) {
    case TControlKind::Edit: return MakeEdit(Item, text);
    // Group boxes and frames have no peer, so PeerOf returns null for them.
    case TControlKind::GroupBox: return {new QGroupBox(text, client_), nullptr};
    case TControlKind::RadioButton: return MakeRadioButton(Item, text, RadioGroup);
    case TControlKind::CheckBox: return MakeButton(Item, new QCheckBox(text, client_), nullptr);
    case TControlKind::PushButton: return MakePushButton(Item, text);
    case TControlKind::Frame: return {MakeFrame(), nullptr};
    case TControlKind::Static: return MakeStatic(Item, text);
  }
  Q_UNREACHABLE();
}

TQtDialog::TMadeControl TQtDialog::MakeEdit(const TDlgItemTemplate& Item, const QString& Text) {
  auto* edit = new QLineEdit(Text, client_);
  edit->setFrame(Item.Style & ws_Border);
  edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The text starts right inside the border, as in a dialog's edit,
  // instead of Qt's two pixels further in; on the right the caret after
  // the last character may reach the border, so that a text filling the
  // field is not scrolled.
  edit->setTextMargins(-2, 0, -4, 0);
  const int id = Item.Id;
  // Qt emits textChanged for text set by the program as well as for typing. The initial text is
  // already in place here and sends nothing.
  connect(edit, &QLineEdit::textChanged, this,
          [this, edit, id] { SendCommand(id, edit, en_Change); });
  return {edit, std::make_unique<TQtEditPeer>(edit)};
}

TQtDialog::TMadeControl TQtDialog::MakeRadioButton(const TDlgItemTemplate& Item,
                                                   const QString& Text, QButtonGroup*& Group) {
  auto* radio = new QRadioButton(Text, client_);
  // Qt would otherwise treat the radio buttons of one parent as a single exclusive set, and those
  // of different groups share client_.
  radio->setAutoExclusive(false);
  // Auto radio buttons of one group keep exactly one checked.
  if (!Group) Group = new QButtonGroup(this);
  Group->addButton(radio);
  return MakeButton(Item, radio, Group);
}

TQtDialog::TMadeControl TQtDialog::MakePushButton(const TDlgItemTemplate& Item,
                                                  const QString& Text) {
  auto* push = new QPushButton(Text, client_);
  // While it has the focus, an auto-default button takes over the default look, which agrees with
  // PressEnter choosing the focused push button first.
  push->setAutoDefault(true);
  push->setDefault(ButtonType(Item) == bs_DefPushButton);
  return MakeButton(Item, push, nullptr);
}

TQtDialog::TMadeControl TQtDialog::MakeButton(const TDlgItemTemplate& Item, QAbstractButton* Button,
                                              QButtonGroup* Group) {
  Button->setStyle(DialogStyle());
  const int id = Item.Id;
  // Unlike toggled, clicked is not emitted when setChecked changes the mark; it does follow the
  // click() call in MoveInGroup.
  connect(Button, &QAbstractButton::clicked, this,
          [this, Button, id] { SendCommand(id, Button, bn_Clicked); });
  return {Button, std::make_unique<TQtButtonPeer>(Button, Group)};
}

QWidget* TQtDialog::MakeFrame() {
  auto* frame = new QFrame(client_);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(palette);
  // A frame may lie above the controls it encloses and would otherwise take their mouse clicks.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  return frame;
}

TQtDialog::TMadeControl TQtDialog::MakeStatic(const TDlgItemTemplate& Item, const QString& Text) {
  auto* label = new QLabel(Text, client_);
  // Text with angle brackets must appear as written and not be read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  Qt::Alignment horizontal = Qt::AlignLeft;
  // A static type other than right or centred keeps the left alignment.
  if ((Item.Style & ss_TypeMask) == ss_Right) horizontal = Qt::AlignRight;
  if ((Item.Style & ss_TypeMask) == ss_Center) horizontal = Qt::AlignHCenter;
  label->setAlignment(horizontal | Qt::AlignTop);
  return {label, std::make_unique<TQtStaticPeer>(label)};
}

void TQtDialog::PlaceControl(const TDlgItemTemplate& Item, const TDialogUnits& Units,
                             QWidget* Widget) {
  // Edits and buttons take the focus; a tab stop also by Tab.
  const bool focusable = dynamic_cast<QLineEdit*>(Widget) || dynamic_cast<QAbstractButton*>(Widget);
  if (!focusable)
    Widget->setFocusPolicy(Qt::NoFocus);
  else
    Widget->setFocusPolicy((Item.Style & ws_TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  Widget->setGeometry(Units.Rect(Item.x, Item.y, Item.cx, Item.cy));
  Widget->setEnabled(!(Item.Style & ws_Disabled));
  // Set explicitly, because Qt shows a child together with its parent unless it has been hidden.
  Widget->setVisible(Item.Style & ws_Visible);
  // The filter sees a key before the control does, which lets DialogKey take Tab, Enter and the
  // arrows first.
  Widget->installEventFilter(this);
}

QWidget* TQtDialog::Item(int Id) const {
  // Items may share this id, so it cannot name one of them; for other ids the first match in
  // template order counts.
  if (Id == id_Unused) return nullptr;
  for (const TControl& control : controls_)
    if (control.Template->Id == Id) return control.Widget;
  return nullptr;
}

TControlPeer* TQtDialog::PeerOf(const QWidget* Control) const {
  for (const TControl& control : controls_)
    if (control.Widget == Control) return control.Peer.get();
  return nullptr;
}

void TQtDialog::Send(TMessage Msg) {
  if (!object_) return;
  Msg.Receiver = ToHandle(this);
  // The object may dispose of itself (closing): this widget only goes
  // later, from the event loop.
  object_->DispatchMsg(Msg.Message, Msg);
}

void TQtDialog::SendCommand(int Id, QWidget* Control, Word NotifyCode) {
  if (Blocked()) return;
  // The id is cut to 16 bits: -1 becomes 0xFFFF, which WMCommand treats as a system control and
  // passes to DefChildProc.
  Send(CommandMessage(static_cast<Word>(Id), Control ? ToHandle(Control) : nullptr, NotifyCode));
}

bool TQtDialog::Blocked() const {
  QWidget* modal = QApplication::activeModalWidget();
  // A modal dialog does not block itself, but a further modal widget opened above it does.
  return modal && modal != this;
}

bool TQtDialog::KeyboardInterfaceActive() const {
  // A modeless dialog has the keyboard interface while its object is the application's handler,
  // which WMActivate arranges for objects with wb_KBHandler.
  return modal_ || (Application && object_ && Application->KBHandlerWnd == object_);
}

bool TQtDialog::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate || Event->type() == QEvent::WindowDeactivate) {
    TMessage msg;
    msg.Message = wm_Activate;
    msg.WParam = Event->type() == QEvent::WindowActivate ? 1 : wa_Inactive;
    // Activation goes through Send directly, without the Blocked test, so that the keyboard
    // handler stays right while a modal widget opens or closes.
    Send(msg);
  }
  return QDialog::event(Event);
}

bool TQtDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (auto* menu = qobject_cast<QMenu*>(Watched)) {
    // Qt would leave the bar highlighted, and the next Escape would then
    // close the window: one Escape closes the menu and leaves the bar.
    if (Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
      menu->hide();
      return true;
    }
    // Menu events must leave here, or the arrow keys in an open menu would reach DialogKey and
    // move the focus among the controls.
    return QDialog::eventFilter(Watched, Event);
  }
  if (Event->type() == QEvent::KeyPress) {
    // Returning true swallows the key, so a blocked dialog's edit receives no typing.
    if (Blocked()) return true;
    if (DialogKey(static_cast<QKeyEvent*>(Event))) return true;
  }
  return QDialog::eventFilter(Watched, Event);
}

// A key that a control ignored also arrives here, after DialogKey has turned it down once in the
// filter.
void TQtDialog::keyPressEvent(QKeyEvent* Event) {
  // Enter and Escape never end the dialog behind the window object's back.
  if (!Blocked() && !DialogKey(Event) && Event->key() != Qt::Key_Escape &&
      Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter)
    QDialog::keyPressEvent(Event);
}

void TQtDialog::closeEvent(QCloseEvent* Event) {
  // The window object decides; it destroys the window when it closes.
  Event->ignore();
  if (Blocked()) return;
  TMessage msg;
  msg.Message = wm_Close;
  Send(msg);
}

bool TQtDialog::DialogKey(QKeyEvent* Event) {
  // F10 enters the menu bar, as on every desktop; Escape leaves it again.
  if (Event->key() == Qt::Key_F10 && Event->modifiers() == Qt::NoModifier && menuBar_)
    return EnterMenuBar();
  // F10 is tested before this, so it also works in a modeless dialog without the keyboard
  // interface.
  if (!KeyboardInterfaceActive()) return false;
  // Shift and the keypad flag are set aside so that Shift+Tab and the keypad's Enter still count;
  // combinations with Ctrl or Alt stay with the control.
  const Qt::KeyboardModifiers modifiers =
      Event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers != Qt::NoModifier) return false;
  const int focused = FocusedControl();
  switch (Event->key()) {
    case Qt::Key_Tab: MoveTab(!(Event->modifiers() & Qt::ShiftModifier)); return true;
    case Qt::Key_Backtab: MoveTab(false); return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      // An edit uses the arrows itself.
      if (focused >= 0 && dynamic_cast<QLineEdit*>(controls_[focused].Widget)) return false;
      MoveInGroup(Event->key() == Qt::Key_Right || Event->key() == Qt::Key_Down);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: PressEnter(focused); return true;
    // Without a cancel item the control is null, and WMCommand tries the command as cm_First + 2.
    case Qt::Key_Escape: SendCommand(id_Cancel, Item(id_Cancel), bn_Clicked); return true;
    default: return false;
  }
}

bool TQtDialog::EnterMenuBar() {
  for (QAction* action : menuBar_->actions())
    if (action->isVisible() && action->isEnabled()) {
      menuBar_->setActiveAction(action);
      return true;
    }
  // With no usable menu the key is not taken and goes on to the control.
  return false;
}

void TQtDialog::PressEnter(int Focused) {
  int target = -1;
  // A focused push button wins over the default one; with the focus in an edit, the first default
  // push button in template order is pressed.
  if (Focused >= 0 && IsPushButtonItem(*controls_[Focused].Template)) target = Focused;
  for (size_t i = 0; target < 0 && i < controls_.size(); ++i)
    if (IsPushButtonItem(*controls_[i].Template) &&
        ButtonType(*controls_[i].Template) == bs_DefPushButton)
      target = static_cast<int>(i);
  if (target < 0) {
    // With a null control, WMCommand looks for a push button with id_Ok and otherwise dispatches
    // cm_First + 1.
    SendCommand(id_Ok, nullptr, 0);
    return;
  }
  // A disabled target sends nothing, yet DialogKey still reports the key as handled.
  if (controls_[target].Widget->isEnabled())
    SendCommand(controls_[target].Template->Id, controls_[target].Widget, bn_Clicked);
}

int TQtDialog::FocusedControl() const {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return -1;
  // The focus may be in a widget inside a control, which then counts as that control.
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].Widget == focus || controls_[i].Widget->isAncestorOf(focus))
      return static_cast<int>(i);
  return -1;
}

bool TQtDialog::CanFocus(int Index) const {
  const QWidget* widget = controls_[Index].Widget;
  // isVisibleTo asks whether the control would show along with the dialog, so the answer does not
  // depend on the dialog being shown yet.
  return widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() && widget->isVisibleTo(this);
}

void TQtDialog::MoveTab(bool Forward) {
  const int count = static_cast<int>(controls_.size());
  if (count == 0) return;
  const int current = FocusedControl();
  // Without a focused control, the first step forward gives index 0 and the first step back gives
  // -1, which wraps to the last control.
  const int start = current < 0 ? (Forward ? -1 : 0) : current;
  for (int step = 1; step <= count; ++step) {
    // The added count corrects C++'s negative remainder: with 5 controls, 3 steps back from 1 give
    // -2, then 3.
    int i = ((start + (Forward ? step : -step)) % count + count) % count;
    const TControl& candidate = controls_[i];
    if (!(candidate.Template->Style & ws_TabStop) || !CanFocus(i)) continue;
    // A radio group is one stop, entered at its checked button.
    if (IsRadioItem(*candidate.Template)) {
      // Other radio buttons of the current group are skipped, so that Tab leaves the group; the
      // arrow keys move within it.
      if (current >= 0 && controls_[current].Group == candidate.Group &&
          IsRadioItem(*controls_[current].Template))
        continue;
      // The checked button is taken even if it has no ws_TabStop itself; with none checked, the
      // candidate keeps the focus.
      for (int j = candidate.Group; j < count && controls_[j].Group == candidate.Group; ++j)
        if (IsRadioItem(*controls_[j].Template) && CanFocus(j) &&
            static_cast<QAbstractButton*>(controls_[j].Widget)->isChecked()) {
          i = j;
          break;
        }
    }
    controls_[i].Widget->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return;
  }
}

void TQtDialog::MoveInGroup(bool Forward) {
  const int current = FocusedControl();
  if (current < 0) return;
  const int group = controls_[current].Group;
  int end = group;
  while (end < static_cast<int>(controls_.size()) && controls_[end].Group == group) ++end;
  const int size = end - group;
  // Stopping before size leaves out the current control, so a group of one does nothing.
  for (int step = 1; step < size; ++step) {
    int offset = current - group + (Forward ? step : -step);
    // The index wraps within the group: in a group of 3 starting at 4, one step forward from 6
    // gives offset 3, then 0, so index 4.
    int i = group + (offset % size + size) % size;
    if (!CanFocus(i)) continue;
    // For a radio button the click that follows also runs through SendCommand, so the window
    // object learns of the choice as it does of a mouse click.
    controls_[i].Widget->setFocus(Qt::OtherFocusReason);
    // Moving onto an auto radio button selects it.
    if (IsRadioItem(*controls_[i].Template))
      static_cast<QAbstractButton*>(controls_[i].Widget)->click();
    return;
  }
}
