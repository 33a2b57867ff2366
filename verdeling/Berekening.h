// The record of a computation now lives with the main window's record.
#pragma once

#include "core/Berekening.h"
