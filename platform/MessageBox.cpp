/*
 * Routes message boxes through one shared handler that callers can swap. SetMessageBoxHandler
 * gives back the previous handler, which TMessageBoxCapture keeps and reinstalls when destroyed,
 * so nested captures must end in reverse order of their making.
 */
#include "platform/MessageBox.h"

#include <cstddef>
#include <cstdio>
#include <utility>

namespace {

// Without a window: print the box and answer as a cautious user would
// (OK, or No where a choice is offered).
int PrintMessageBox(HWND, const char* Text, const char* Caption, unsigned Flags) {
  std::fprintf(stderr, "%s: %s\n", Caption ? Caption : "", Text ? Text : "");
  return (Flags & mb_TypeMask) == mb_YesNo ? id_No : id_Ok;
}

// A function-local static is built on first use, so a box can be shown even while other files'
// statics are still being initialised.
TMessageBoxHandler& Handler() {
  static TMessageBoxHandler handler = PrintMessageBox;
  return handler;
}

}  // namespace

int MessageBox(HWND Owner, const char* Text, const char* Caption, unsigned Flags) {
  return Handler()(Owner, Text, Caption, Flags);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler NewHandler) {
  TMessageBoxHandler old = std::move(Handler());
  // Calling an empty std::function would throw, so the printing default takes its place.
  Handler() = NewHandler ? std::move(NewHandler) : TMessageBoxHandler(PrintMessageBox);
  return old;
}

TMessageBoxCapture::TMessageBoxCapture(std::vector<int> Answers, int Otherwise)
    : answers_(std::move(Answers)), otherwise_(Otherwise) {
  // The lambda holds this, so the capture must stay at one address while installed.
  replaced_ =
      SetMessageBoxHandler([this](HWND Owner, const char* Text, const char* Caption,
                                  unsigned Flags) { return Answer(Owner, Text, Caption, Flags); });
}

TMessageBoxCapture::TMessageBoxCapture(TPassOn) : TMessageBoxCapture() { passOn_ = true; }

TMessageBoxCapture::~TMessageBoxCapture() { SetMessageBoxHandler(std::move(replaced_)); }

int TMessageBoxCapture::Answer(HWND Owner, const char* Text, const char* Caption, unsigned Flags) {
  Shown.push_back({Owner, Text ? Text : "", Caption ? Caption : "", Flags});
  if (passOn_) return replaced_(Owner, Text, Caption, Flags);
  // The index follows the size of Shown: with answers {id_No}, the first box gets id_No and the
  // second otherwise_. Clearing Shown starts the answers over.
  const std::size_t i = Shown.size() - 1;
  return i < answers_.size() ? answers_[i] : otherwise_;
}
