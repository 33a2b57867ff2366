// Takes the text of the first message box shown while it lives, instead of
// showing any box; the handler before it comes back at its end.
#pragma once

#include <string>
#include <utility>

#include "platform/MessageBox.h"

class MessageCapture {
 public:
  MessageCapture()
      : old_(SetMessageBoxHandler([this](HWND, const char* Text, const char*, unsigned) {
          if (!shown_) text_ = Text ? Text : "";
          shown_ = true;
          return id_Ok;
        })) {}
  ~MessageCapture() { SetMessageBoxHandler(std::move(old_)); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  // Empty while no box was shown.
  const std::string& Text() const { return text_; }

 private:
  bool shown_ = false;
  std::string text_;
  TMessageBoxHandler old_;
};
