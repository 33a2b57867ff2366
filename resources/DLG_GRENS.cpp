#include "core/T_Codes.h"
#include "resources/RelatieKnoppen.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace {

constexpr unsigned long Child = ws_Child | ws_Visible;
constexpr unsigned long Radio = Child | bs_AutoRadioButton;
constexpr unsigned long FirstRadio = Radio | ws_Group | ws_TabStop;

// Template order: the unknown, the relation (the main form's labels with
// the relation in words, for a mnemonic each), the condition, alpha, the
// buttons; below them the values and the method the search uses, and the
// answer. Every button and option has its own mnemonic.
constexpr TDlgItemTemplate Items[] = {
    {id_Unused, "BUTTON", "onbekend", Child | bs_GroupBox, 5, 1, 40, 38},
    {id_OnbekendK, "BUTTON", "&k", FirstRadio, 12, 11, 28, 12},
    {id_OnbekendN, "BUTTON", "&n", Radio, 12, 23, 28, 12},
    {id_Unused, "BUTTON", "te berekenen", Child | bs_GroupBox, 50, 1, 94, 73},
    {id_LT, "BUTTON", C_GrensKnop_LT, FirstRadio, 57, 11, 85, 12},
    {id_LE, "BUTTON", C_GrensKnop_LE, Radio, 57, 23, 85, 12},
    {id_EQ, "BUTTON", C_GrensKnop_EQ, Radio, 57, 35, 85, 12},
    {id_GE, "BUTTON", C_GrensKnop_GE, Radio, 57, 47, 85, 12},
    {id_GT, "BUTTON", C_GrensKnop_GT, Radio, 57, 59, 85, 12},
    {id_Unused, "BUTTON", "voorwaarde", Child | bs_GroupBox, 149, 1, 72, 38},
    {id_KleinerGelijk, "BUTTON", "P ≤ α  (&onder)", FirstRadio, 156, 11, 63, 12},
    {id_GroterGelijk, "BUTTON", "P ≥ α  (&boven)", Radio, 156, 23, 63, 12},
    {id_Unused, "STATIC", "α =", Child | ss_Right | ws_Group, 149, 50, 16, 8},
    {id_Alfa, "EDIT", "", Child | es_Left | ws_Border | ws_TabStop, 168, 48, 32, 12},
    {id_Zoeken, "BUTTON", "&Zoeken", Child | bs_DefPushButton | ws_Group | ws_TabStop, 227, 5, 51,
     16},
    {id_Overnemen, "BUTTON", "O&vernemen", Child | bs_PushButton | ws_TabStop, 227, 25, 51, 16},
    {id_Cancel, "BUTTON", "&Sluiten", Child | bs_PushButton | ws_TabStop, 227, 58, 51, 16},
    {id_GrensGegevens, "STATIC", "", Child | ss_Left, 8, 82, 267, 8},
    {id_Antwoord, "STATIC", "", Child | ss_Left, 8, 92, 267, 40},
    {id_Unused, "STATIC", "", Child | ss_BlackFrame, 5, 79, 273, 56},
};

}  // namespace

// A modal dialog with the main form's font, placed beside the form (its
// client area is C_FormBreedte wide) so that the fields it reads stay in
// view.
const TDlgTemplate DLG_GRENS_Template = {
    DLG_GRENS,
    ws_Popup | ws_Caption | ws_SysMenu | ds_ModalFrame | ds_SetFont,
    C_FormBreedte + 6,
    0,
    283,
    140,
    0,
    nullptr,
    "Grens zoeken",
    8,
    "MS Sans Serif",
    Items,
};
