// The web window system for the page: it installs itself as the window
// system and the message box handler of the window layer, and builds its
// windows from the given resources.
#pragma once

#include "platform/MessageBox.h"
#include "platform/TResource.h"
#include "platform/web/WebVoortgang.h"
#include "platform/web/WebWindowSystem.h"

class TWebPlatform {
 public:
  explicit TWebPlatform(const TResourceTable& Resources);
  ~TWebPlatform();
  TWebPlatform(const TWebPlatform&) = delete;
  TWebPlatform& operator=(const TWebPlatform&) = delete;

 private:
  TWebWindowSystem system_;
  TMessageBoxHandler oldHandler_;
  TWebVoortgang voortgang_;
  T_VoortgangWeergave* oudeVoortgang_ = nullptr;
};
