/*
 * Puts the outcome of a search for a bound into Dutch text. GrensTekst chooses the sentence by
 * Uitkomst and builds it from small helpers, which share one notation for values, relations and
 * alpha. Apart from the refusal of "=", each outcome ends with a line naming the method.
 */
#include "grens/GrensTekst.h"

#include <string_view>

#include "form/FormText.h"
#include "form/LeesbareKans.h"
#include "resources/Labels.h"

namespace {

std::string Getal(Longint Value) { return FormLongText(Value); }

// Text without the blanks in front; empty when it holds nothing else.
std::string_view ZonderBlanco(std::string_view Text) {
  // A text of blanks only gives npos, and substr would throw on that position.
  const std::size_t begin = Text.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string_view() : Text.substr(begin);
}

// "k = 13: P(x >= 13) = 0.04796"
std::string Waarde(const T_MainWindow& Formulier, const T_GrensVraag& Vraag, Longint Waarde,
                   Extended P) {
  // With k unknown the relation shows the tried value itself; with n unknown it shows the form's
  // fixed k, as in "n = 40: P(x >= 13) = ...".
  const bool k = Vraag.Onbekend == T_Onbekend::k;
  std::string s = std::string(k ? "k" : "n") + " = " + Getal(Waarde) + ": ";
  // A P that does not touch alpha gets extra digits until it reads differently from alpha; one
  // that does is written plainly, and Raakt marks it where a bound was found.
  return s + RelatieMet(Vraag.Oper, k ? Waarde : Formulier.k) + " = " +
         (RaaktAlfa(P, Vraag.alfa) ? LeesbareKans(P) : LeesbareKans(P, Vraag.alfa));
}

std::string Raakt(const T_GrensVraag& Vraag, Extended P) {
  return RaaktAlfa(P, Vraag.alfa) ? " (raakt α)" : "";
}

// alpha as the form writes a probability (".05" as "0.05000"), with its
// digits where five decimals would show zeros ("1.0·10⁻⁸").
std::string AlfaTekst(const T_GrensVraag& Vraag) { return LeesbareKans(Vraag.alfa); }

std::string Teken(const T_GrensVraag& Vraag) {
  return Vraag.Voorwaarde == T_Voorwaarde::KleinerGelijk ? "≤" : "≥";
}

std::string Methode(const T_GrensAntwoord& Antwoord) {
  std::string s = std::string("methode: ") + MethodeLabel(Antwoord.Meth);
  if (Antwoord.ExacteVerdeling) s += " (de exacte verdeling van Zoek methode)";
  return s;
}

}  // namespace

// The view points into the temporary from FormRealText, so it must be copied to a string within
// this same expression.
std::string KansTekst(Extended P) { return std::string(ZonderBlanco(FormRealText(P))); }

std::string RelatieMet(T_Oper Oper, Longint k) {
  std::string label = RelatieLabel(Oper);
  // Searches from the end, so only the last "k" in the label gives way to the number.
  const std::size_t at = label.rfind('k');
  if (at != std::string::npos) label.replace(at, 1, Getal(k));
  return label;
}

std::string GrensTekst(const T_MainWindow& Formulier, const T_GrensVraag& Vraag,
                       const T_GrensAntwoord& Antwoord) {
  const char* naam = Vraag.Onbekend == T_Onbekend::k ? "k" : "n";
  const std::string bereik = Getal(Antwoord.Van) + ".." + Getal(Antwoord.Tot);
  switch (Antwoord.Uitkomst) {
    case T_GrensUitkomst::GeenGrens:
      return std::string(RelatieLabel(id_EQ)) +
             " heeft geen grens: die kans is niet monotoon, er is niet gezocht";
    // Richting refuses a relation other than "=" only with n unknown, which is why the text can
    // name n and take k from the form.
    case T_GrensUitkomst::NietMonotoon:
      return std::string(RelatieLabel(Vraag.Oper)) + " met k = " + Getal(Formulier.k) +
             " is hier niet zeker monotoon in n, er is niet gezocht\n" + Methode(Antwoord);
    // No value meets the condition, so the text gives the range and the P of the one value in
    // Waarde.
    case T_GrensUitkomst::GeenWaarde:
      return std::string("geen ") + naam + " in " + bereik + " met P " + Teken(Vraag) + " " +
             AlfaTekst(Vraag) + "; bij " + Waarde(Formulier, Vraag, Antwoord.Waarde, Antwoord.P) +
             "\n" + Methode(Antwoord);
    case T_GrensUitkomst::Gevonden: break;
  }
  std::string s = Waarde(Formulier, Vraag, Antwoord.Waarde, Antwoord.P) + " " + Teken(Vraag) + " " +
                  AlfaTekst(Vraag) + Raakt(Vraag, Antwoord.P) + "; ";
  if (Antwoord.HeeftBuur) {
    s += "bij " + Waarde(Formulier, Vraag, Antwoord.Buur, Antwoord.PBuur);
  } else {
    // Without a neighbour, Buur only tells which end of the range was reached: Buur = -1 with Van
    // = 0 gives "kleinste", a Buur not below Van gives "grootste".
    s += std::string(naam) + " = " + Getal(Antwoord.Waarde) + " is de " +
         (Antwoord.Buur < Antwoord.Van ? "kleinste" : "grootste") + " waarde in " + bereik;
  }
  return s + "\n" + Methode(Antwoord);
}
