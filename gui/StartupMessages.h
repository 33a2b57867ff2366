// While the window system starts, Qt ends the program when no platform
// plugin can start (a display that cannot be reached). This says so in
// Dutch and ends with a status of the program's own instead of aborting.
#pragma once

class TStartupMessages {
 public:
  // From now on a fatal message of Qt ends the program with ExitStatus.
  explicit TStartupMessages(int ExitStatus);
  // Qt's handling of its messages again.
  ~TStartupMessages();
  TStartupMessages(const TStartupMessages&) = delete;
  TStartupMessages& operator=(const TStartupMessages&) = delete;
};
