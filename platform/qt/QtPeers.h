// The real controls behind the control objects.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <type_traits>

#include "platform/TControlPeer.h"

// The program's texts are UTF-8 (ASCII but for a few signs such as "≤",
// "α" and "…"). What the user types is read one byte a character
// (Latin-1, anything else as "?"), so a field's limit in characters is its
// limit in bytes.
QString FromAnsi(const std::string& Text);
std::string ToAnsi(const QString& Text, int MaxChars);

// An edit or a static text.
template <typename TWidget>
class TQtTextPeer final : public TControlPeer {
 public:
  explicit TQtTextPeer(TWidget* Widget) : widget_(Widget) {}
  std::string GetText(int MaxChars) const override {
    return widget_ ? ToAnsi(widget_->text(), MaxChars) : std::string();
  }
  void SetText(const std::string& Text) override {
    if (widget_) widget_->setText(FromAnsi(Text));
  }
  Word GetCheck() const override { return bf_Unchecked; }
  void SetCheck(Word) override {}
  void LimitText(int MaxChars) override {
    if constexpr (std::is_same_v<TWidget, QLineEdit>)
      if (widget_) widget_->setMaxLength(MaxChars);
  }

 private:
  QPointer<TWidget> widget_;
};

using TQtEditPeer = TQtTextPeer<QLineEdit>;
using TQtStaticPeer = TQtTextPeer<QLabel>;

// A check box, radio button or push button; Group is the exclusive group
// of a radio button.
class TQtButtonPeer final : public TControlPeer {
 public:
  TQtButtonPeer(QAbstractButton* Button, QButtonGroup* Group) : button_(Button), group_(Group) {}
  std::string GetText(int MaxChars) const override;
  void SetText(const std::string& Text) override;
  Word GetCheck() const override;
  void SetCheck(Word State) override;
  void LimitText(int) override {}

 private:
  QPointer<QAbstractButton> button_;
  QPointer<QButtonGroup> group_;
};
