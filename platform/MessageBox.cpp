#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

// Without a window: print the box and answer as a cautious user would
// (OK, or No where a choice is offered).
int PrintMessageBox(HWND, const char* Text, const char* Caption, unsigned Flags) {
  std::fprintf(stderr, "%s: %s\n", Caption ? Caption : "", Text ? Text : "");
  return (Flags & mb_TypeMask) == mb_YesNo ? id_No : id_Ok;
}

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
  Handler() = NewHandler ? std::move(NewHandler) : TMessageBoxHandler(PrintMessageBox);
  return old;
}
