// The method routine that a method code names.
#pragma once

#include "core/T_MainWindow.h"

using T_MethodeRoutine = void (T_MainWindow::*)();

// BinomiaalFormule for 130 .. HyperGeometrisch for 134; null for any other code.
T_MethodeRoutine MethodeRoutine(T_Meth Meth);
