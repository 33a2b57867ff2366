#include "resources/Vensters.h"

#include <array>

#include "resources/UitwerkingTab.h"

namespace {

using K = TPartKind;

constexpr TChoiceOption Alternatieven[] = {
    {id_ToetsLinks, "H₁: p < p₀ (&linkszijdig)"},
    {id_ToetsRechts, "H₁: p > p₀ (&rechtszijdig)"},
    {id_ToetsTweezijdig, "H₁: p ≠ p₀ (t&weezijdig)"},
};

// The inputs with the buttons to their right, the answer below them, and
// the tabs below that take the room that is left.
constexpr auto Voor = std::to_array<TWindowPart>({
    {.Kind = K::Row},
    {.Kind = K::Choice,
     .Id = id_ToetsAlternatief,
     .Name = "alternatief",
     .Text = "alternatieve hypothese",
     .Options = Alternatieven},
    {.Kind = K::Fields, .Name = "kvt-toets-velden"},
    {.Kind = K::Field,
     .Id = id_ToetsAlfa,
     .Name = "alfa",
     .Text = "&significantieniveau α =",
     .Flags = pf_Focus,
     .MaxLength = C_VensterGetal},
    {.Kind = K::Field,
     .Id = id_ToetsP1,
     .Name = "p1",
     .Text = "ware &p₁ (facultatief) =",
     .MaxLength = C_VensterGetal},
    {.Kind = K::Field,
     .Id = id_ToetsVermogen,
     .Name = "gewenst-vermogen",
     .Text = "gewenst &vermogen 1 − β =",
     .MaxLength = C_VensterGetal},
    {.Kind = K::Field,
     .Id = id_ToetsBeschrijving,
     .Name = "beschrijving",
     .Text = "&beschrijving (facultatief): p =",
     .MaxLength = C_BeschrijvingLengte},
    {.Kind = K::End},
    {.Kind = K::Stretch},
    {.Kind = K::Column},
    {.Kind = K::Button,
     .Id = id_ToetsToetsen,
     .Name = "toetsen",
     .Text = "&Toetsen",
     .Flags = pf_Default},
    {.Kind = K::Button, .Id = id_ToetsOvernemen, .Name = "overnemen", .Text = "&Overnemen"},
    {.Kind = K::Button, .Id = id_ToetsOpslaan, .Name = "opslaan", .Text = "Opslaan &als…"},
    {.Kind = K::Stretch},
    {.Kind = K::End},
    {.Kind = K::End},
    {.Kind = K::Answer,
     .Id = id_ToetsAntwoord,
     .Name = "antwoord",
     .Flags = pf_Wrap,
     .MinLines = 3},
    {.Kind = K::Tabs, .Id = id_ToetsTabs, .Name = "tabs", .Flags = pf_Stretch},
    {.Kind = K::Tab, .Id = id_ToetsTabToets, .Name = "tab-toets", .Text = "To&ets"},
    {.Kind = K::Chart,
     .Id = id_ToetsGrafiek,
     .Name = "toets",
     .Text = "Toets",
     .Flags = pf_Stretch,
     .MinLines = 16},
    {.Kind = K::End},
    {.Kind = K::Tab,
     .Id = id_ToetsTabVermogen,
     .Name = "tab-vermogen",
     .Text = "O&nderscheidend vermogen"},
    {.Kind = K::Chart,
     .Id = id_ToetsKrommen,
     .Name = "vermogen",
     .Text = "Onderscheidend vermogen",
     .Flags = pf_Stretch,
     .MinLines = 16},
    {.Kind = K::End},
    {.Kind = K::Tab, .Id = id_ToetsTabMethoden, .Name = "tab-methoden", .Text = "&Methoden"},
    {.Kind = K::Table, .Id = id_ToetsMethoden, .Name = "methoden", .Text = "Methoden"},
    {.Kind = K::Answer,
     .Id = id_ToetsToelichting,
     .Name = "toelichting",
     .Flags = pf_Wrap | pf_Hidden},
    {.Kind = K::Stretch},
    {.Kind = K::End},
});
constexpr auto Na = std::to_array<TWindowPart>({
    {.Kind = K::End},
});
constexpr auto Parts = JoinParts(
    Voor,
    UitwerkingTab(id_ToetsTabUitwerking, id_ToetsUitwerking, id_ToetsKopieren, id_ToetsAfdrukken),
    Na);

}  // namespace

const TWindowDescription WIN_TOETSEN = {C_ToetsenClass, "Toetsen", 58, 52, "hypothese", Parts};
