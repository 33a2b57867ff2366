#include "platform/web/WebPlatform.h"

TWebPlatform::TWebPlatform(const TResourceTable& Resources) : system_(Resources) {
  SetWindowSystem(&system_);
  oldHandler_ =
      SetMessageBoxHandler([this](HWND, const char* Text, const char* Caption, unsigned Flags) {
        return system_.MessageBox(Text, Caption, Flags);
      });
  oudeVoortgang_ = ZetVoortgangWeergave(&voortgang_);
}

TWebPlatform::~TWebPlatform() {
  ZetVoortgangWeergave(oudeVoortgang_);
  SetMessageBoxHandler(std::move(oldHandler_));
  SetWindowSystem(nullptr);
}
