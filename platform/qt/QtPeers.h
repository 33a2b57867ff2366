// The real controls behind the control objects.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "platform/TControlPeer.h"

// Texts are the program's 8-bit characters.
QString FromAnsi(const std::string& Text);
std::string ToAnsi(const QString& Text, int MaxChars);

class TQtEditPeer final : public TControlPeer {
 public:
  explicit TQtEditPeer(QLineEdit* Edit) : edit_(Edit) {}
  std::string GetText(int MaxChars) const override;
  void SetText(const std::string& Text) override;
  Word GetCheck() const override { return bf_Unchecked; }
  void SetCheck(Word) override {}
  void LimitText(int MaxChars) override;

 private:
  QPointer<QLineEdit> edit_;
};

class TQtStaticPeer final : public TControlPeer {
 public:
  explicit TQtStaticPeer(QLabel* Label) : label_(Label) {}
  std::string GetText(int MaxChars) const override;
  void SetText(const std::string& Text) override;
  Word GetCheck() const override { return bf_Unchecked; }
  void SetCheck(Word) override {}
  void LimitText(int) override {}

 private:
  QPointer<QLabel> label_;
};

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
