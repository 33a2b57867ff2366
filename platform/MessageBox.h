// Message boxes. Every box goes through a replaceable handler: the GUI
// installs one that shows a real modal box; tests install one that records
// what would have been shown; without a window the default one prints it.
#pragma once

#include <functional>

#include "platform/Windows.h"

using TMessageBoxHandler =
    std::function<int(HWND Owner, const char* Text, const char* Caption, unsigned Flags)>;

// Shows a box and returns the id of the button that closed it.
int MessageBox(HWND Owner, const char* Text, const char* Caption, unsigned Flags);

// Installs a handler (an empty one restores the default); returns the old one.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler);
