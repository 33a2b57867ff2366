/*
 * Converts text between the program's byte strings and Qt, and lets window objects read and set a
 * button's text and check state. The button and its group are weak pointers: once Qt has destroyed
 * the button, reads give an empty text or bf_Unchecked and writes do nothing.
 */
#include "platform/qt/QtPeers.h"

QString FromAnsi(const std::string& Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string ToAnsi(const QString& Text, int MaxChars) {
  // A negative limit counts as 0 and yields an empty string; left(-1) would yield the whole text.
  QByteArray bytes = Text.left(MaxChars < 0 ? 0 : MaxChars).toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string TQtButtonPeer::GetText(int MaxChars) const {
  return button_ ? ToAnsi(button_->text(), MaxChars) : std::string();
}

void TQtButtonPeer::SetText(const std::string& Text) {
  if (button_) button_->setText(FromAnsi(Text));
}

Word TQtButtonPeer::GetCheck() const {
  return button_ && button_->isChecked() ? bf_Checked : bf_Unchecked;
}

void TQtButtonPeer::SetCheck(Word State) {
  if (!button_) return;
  bool checked = State == bf_Checked;
  if (checked == button_->isChecked()) return;
  // An exclusive group refuses to clear its checked button; the program
  // sets each button explicitly, so lift that for the moment.
  bool exclusive = group_ && group_->exclusive();
  // Only clearing needs this: checking a button in an exclusive group unchecks the one before it.
  if (exclusive && !checked) group_->setExclusive(false);
  button_->setChecked(checked);
  if (exclusive && !checked) group_->setExclusive(true);
}
