// The Qt window system for a GUI program: it starts Qt, installs itself as
// the window system and the message box handler of the window layer, and
// builds its windows from the given resources. The header needs no Qt.
#pragma once

#include <memory>

#include "platform/TResource.h"

class TQtPlatform {
 public:
  // Argc and Argv must outlive the object.
  TQtPlatform(int& Argc, char** Argv, const TResourceTable& Resources);
  ~TQtPlatform();
  TQtPlatform(const TQtPlatform&) = delete;
  TQtPlatform& operator=(const TQtPlatform&) = delete;

  // The resources that windows are built from from now on.
  void SetResources(const TResourceTable& Resources);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};
