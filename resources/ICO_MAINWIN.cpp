/*
 * Pairs the icon's resource id with its compiled-in XPM picture.
 */
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include "resources/ICO_MAINWIN.xpm"

const TIconTemplate ICO_MAINWIN_Template = {ICO_MAINWIN, ICO_MAINWIN_xpm};
