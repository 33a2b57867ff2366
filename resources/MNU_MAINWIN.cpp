#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace {

constexpr TMenuItemTemplate Items[] = {
    {mf_Popup, 0, "&Verdeling"},
    {mf_End, cm_VerdelingGrafiek, "&Grafiek en tabel"},
    {mf_Popup | mf_End, 0, "&Help"},
    {0, cm_HelpUitleg, "&Uitleg"},
    {mf_End, cm_HelpInfo, "&Info"},
};

}  // namespace

const TMenuTemplate MNU_MAINWIN_Template = {MNU_MAINWIN, Items};
