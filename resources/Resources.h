// The program's resources: the dialogs, the menu and the icon.
#pragma once

#include "platform/TResource.h"

// The width of the main form's client area, in dialog units.
inline constexpr int C_FormBreedte = 211;

extern const TDlgTemplate DLG_MAINWIN_Template;
extern const TDlgTemplate DLG_UITLEG_Template;
extern const TDlgTemplate DLG_GRENS_Template;
extern const TMenuTemplate MNU_MAINWIN_Template;
extern const TIconTemplate ICO_MAINWIN_Template;

// All of them, for the window system.
const TResourceTable& KVTResources();
