// The reason of a failed read, write or open, in Dutch, for kvt-calc's
// messages.
#pragma once

#include <string>

// The common errno values in words; any other one with its number and the
// system's own text.
std::string SystemErrorText(int Errno);
