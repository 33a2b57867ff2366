// The modal dialog "Grens zoeken": the unknown, the relation, the
// condition and alpha are its own; the other values come from the main
// form, read on a copy so that the main window's record stays untouched.
#pragma once

#include <optional>

#include "core/T_MainWindow.h"
#include "grens/GrensVraag.h"
#include "grens/T_GrensDlgBuf.h"
#include "platform/TDialog.h"

// "Overnemen" before a search that found a value.
inline constexpr char C_GeenWaardeOvernemen[] = "geen waarde om over te nemen: eerst zoeken";
// "Overnemen" that had to switch "Zoek methode" off, before the method.
inline constexpr char C_ZoekMethodeUit[] =
    "Overgenomen. \"Zoek methode\" is uitgezet, zodat het formulier rekent met de methode van "
    "het antwoord: ";

class T_GrensDialog : public TDialog {
 public:
  // Opens with k unknown, the relation selected on the form, "P ≤ α" and
  // alpha 0.05.
  explicit T_GrensDialog(T_MainWindow* AParent);

  void SetupWindow() override;
  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override;

  // "Zoeken": validates alpha, then the form's values, and shows the answer;
  // after a message the answer pane is empty.
  void IDZoeken(TMessage& Msg);
  // "Overnemen": writes the value found into the form's field n or k
  // (and the relation; the method too where "Zoek methode" would take
  // another one) and runs "Bereken kans"; then the dialog closes. Where it
  // had to switch "Zoek methode" off, the dialog stays open and its answer
  // pane says so, without a box to dismiss. Without a value found the
  // dialog stays, and an empty answer pane says so.
  void IDOvernemen(TMessage& Msg);

 private:
  void ErrorMsg(const char* Msg);
  // The answer, its expressions kept on one line, and the line above it
  // with the values the search used.
  void ToonAntwoord(const std::string& Tekst, const std::string& Gegevens = "");

  T_MainWindow& hoofd_;
  T_GrensDlgBuf buf_{};
  struct T_Gevonden {
    T_GrensVraag Vraag;
    T_GrensAntwoord Antwoord;
  };
  std::optional<T_Gevonden> gevonden_;
};
