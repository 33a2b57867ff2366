#include "platform/web/WebWindowSystem.h"

// The box runs its own loop until one of its buttons answers; meanwhile
// the rest of the page takes no input, and what was queued for it goes.
int TWebWindowSystem::MessageBox(const char* Text, const char* Caption, unsigned Flags) {
  const int handle = NewHandle();
  const bool yesNo = (Flags & mb_TypeMask) == mb_YesNo;
  DomBox(handle, Text ? Text : "", Caption ? Caption : "", yesNo,
         static_cast<int>((Flags & mb_IconMask) >> 4));
  int answer = yesNo ? id_No : id_Ok;
  for (;;) {
    const TWebEvent event = WaitWebEvent(false);
    if (event.Window == handle && event.Kind == TWebEventKind::BoxAnswer) {
      answer = event.Id;
      break;
    }
  }
  DomDestroy(handle);
  return answer;
}
