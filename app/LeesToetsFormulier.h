// The form's values for "Toetsen": read and validated as "Bereken kans"
// reads them, the main window's record left as it is. With "Zoek methode"
// the method it would choose.
#pragma once

#include <optional>

#include "core/Berekening.h"
#include "platform/Windows.h"

class T_MainWindow;

// The form's values, or nothing after the message of the first bad field,
// owned by Eigenaar, has been shown.
std::optional<T_Berekening> LeesToetsFormulier(T_MainWindow& Hoofd, HWND Eigenaar);
