// Window handles of the Qt window system are its widgets.
#pragma once

#include <QWidget>

#include "platform/Windows.h"

inline HWND ToHandle(QWidget* Widget) { return reinterpret_cast<HWND>(Widget); }
inline QWidget* ToWidget(HWND Window) { return reinterpret_cast<QWidget*>(Window); }
