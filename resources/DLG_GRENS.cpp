#include "core/T_Codes.h"
#include "resources/RelatieKnoppen.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace {

constexpr unsigned long Child = ws_Child | ws_Visible;
constexpr unsigned long Radio = Child | bs_AutoRadioButton;
constexpr unsigned long FirstRadio = Radio | ws_Group | ws_TabStop;

// Template order: the unknown, the relation (the main form's labels), the
// condition, alpha, the buttons; the answer below them.
constexpr TDlgItemTemplate Items[] = {
    {id_Unused, "BUTTON", "onbekend", Child | bs_GroupBox, 5, 1, 40, 38},
    {id_OnbekendK, "BUTTON", "k", FirstRadio, 12, 11, 28, 12},
    {id_OnbekendN, "BUTTON", "n", Radio, 12, 23, 28, 12},
    {id_Unused, "BUTTON", "te berekenen", Child | bs_GroupBox, 50, 1, 51, 73},
    {id_LT, "BUTTON", C_Knop_LT, FirstRadio, 57, 11, 42, 12},
    {id_LE, "BUTTON", C_Knop_LE, Radio, 57, 23, 42, 12},
    {id_EQ, "BUTTON", C_Knop_EQ, Radio, 57, 35, 42, 12},
    {id_GE, "BUTTON", C_Knop_GE, Radio, 57, 47, 42, 12},
    {id_GT, "BUTTON", C_Knop_GT, Radio, 57, 59, 42, 12},
    {id_Unused, "BUTTON", "voorwaarde", Child | bs_GroupBox, 106, 1, 51, 38},
    {id_KleinerGelijk, "BUTTON", "P ≤ α", FirstRadio, 113, 11, 40, 12},
    {id_GroterGelijk, "BUTTON", "P ≥ α", Radio, 113, 23, 40, 12},
    {id_Unused, "STATIC", "α =", Child | ss_Right | ws_Group, 106, 50, 16, 8},
    {id_Alfa, "EDIT", "", Child | es_Left | ws_Border | ws_TabStop, 125, 48, 32, 12},
    {id_Zoeken, "BUTTON", "Zoeken", Child | bs_DefPushButton | ws_Group | ws_TabStop, 164, 5, 51,
     16},
    {id_Overnemen, "BUTTON", "Overnemen", Child | bs_PushButton | ws_TabStop, 164, 25, 51, 16},
    {id_Cancel, "BUTTON", "Sluiten", Child | bs_PushButton | ws_TabStop, 164, 58, 51, 16},
    {id_Antwoord, "STATIC", "", Child | ss_Left, 8, 82, 204, 40},
    {id_Unused, "STATIC", "", Child | ss_BlackFrame, 5, 79, 210, 46},
};

}  // namespace

// A modal dialog with the main form's font, placed over the form.
const TDlgTemplate DLG_GRENS_Template = {
    DLG_GRENS,
    ws_Popup | ws_Caption | ws_SysMenu | ds_ModalFrame | ds_SetFont,
    4,
    20,
    220,
    130,
    0,
    nullptr,
    "Grens zoeken",
    8,
    "MS Sans Serif",
    Items,
};
