// Message boxes. Every box goes through a replaceable handler: the GUI
// installs one that shows a real modal box; tests and kvt-calc capture
// what would have been shown; without a window the default one prints it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Windows.h"

using TMessageBoxHandler =
    std::function<int(HWND Owner, const char* Text, const char* Caption, unsigned Flags)>;

// Shows a box and returns the id of the button that closed it.
int MessageBox(HWND Owner, const char* Text, const char* Caption, unsigned Flags);

// Installs a handler (an empty one restores the default); returns the old one.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler);

// A box as it would have been shown.
struct TShownBox {
  HWND Owner;
  std::string Text;
  std::string Caption;
  unsigned Flags;
};

// While it lives, every box is recorded in Shown and, instead of being
// shown, answered with the next of Answers, once they are used up with
// Otherwise. Made with PassOn, it hands each box on to the handler it
// replaced, which shows and answers it. That handler is back when the
// capture goes.
class TMessageBoxCapture {
 public:
  enum TPassOn { PassOn };

  explicit TMessageBoxCapture(std::vector<int> Answers = {}, int Otherwise = id_Ok);
  explicit TMessageBoxCapture(TPassOn);
  ~TMessageBoxCapture();
  TMessageBoxCapture(const TMessageBoxCapture&) = delete;
  TMessageBoxCapture& operator=(const TMessageBoxCapture&) = delete;

  std::vector<TShownBox> Shown;

 private:
  int Answer(HWND Owner, const char* Text, const char* Caption, unsigned Flags);

  std::vector<int> answers_;
  int otherwise_ = id_Ok;
  bool passOn_ = false;
  TMessageBoxHandler replaced_;
};
