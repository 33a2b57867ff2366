#pragma once

#include "platform/Windows.h"

// bf_Checked for true, bf_Unchecked for false.
Word SetCheck(bool B);
