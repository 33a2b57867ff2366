/*
 * Describes the explanation dialog: three paragraphs of static text above an OK button.
 * Coordinates place the paragraphs, not the table order, which runs from the bottom up: y 95, then
 * 60, then 8. A longer text needs more height and moves what is below it: the top one ends at 8 +
 * 50 = 58, just above the next at 60.
 */
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace {

// No ws_TabStop: OK is the only control here that takes part in tabbing.
constexpr unsigned long Text = ws_Child | ws_Visible | ws_Group | ss_Left;

// Read from the top: what is computed, when N matters, the literature.
constexpr TDlgItemTemplate Items[] = {
    {id_Unused, "STATIC",
     "De methoden volgen W. Feller, An Introduction to Probability Theory and Its "
     "Applications, deel I, 3e druk, Wiley, New York, 1968, ISBN 0-471-25708-7.",
     Text, 9, 95, 153, 33},
    {id_Unused, "STATIC",
     "N (omvang van de populatie) is alleen van belang bij de Hypergeometrische methode en "
     "wanneer er sprake is van afhankelijkheid.",
     Text, 9, 60, 153, 33},
    {id_Unused, "STATIC",
     "Berekend wordt de kans om in een steekproef van n elementen uit een populatie van al of "
     "niet eindige omvang N een bepaald aantal (maximaal k, precies k, enz.) aan te treffen met "
     "een kenmerk dat een waarschijnlijkheid p in de populatie heeft.",
     Text, 9, 8, 153, 50},
    {id_Ok, "BUTTON", "OK", ws_Child | ws_Visible | ws_TabStop | bs_DefPushButton, 72, 133, 26, 18},
};

}  // namespace

// A modal dialog, placed relative to its owner's client area.
const TDlgTemplate DLG_UITLEG_Template = {
    DLG_UITLEG,
    ws_Popup | ws_Caption | ws_SysMenu | ds_ModalFrame | ds_SetFont,
    13,
    18,
    173,
    156,
    0,
    nullptr,
    "uitleg",
    8,
    "MS Sans Serif",
    Items,
};
