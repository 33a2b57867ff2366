#include "grens/GrensVraag.h"
#include "toets/ToetsInhoud.h"
#include "toets/Zoeken.h"
#include "uitwerking/Getal.h"
#include "uitwerking/Stappen.h"
#include "uitwerking/Uitwerking.h"

namespace {

std::string G(Longint V) { return std::to_string(V); }

// The length of the valid UTF-8 sequence at S[I], or 0 where there is none
// (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8Lengte(std::string_view S, std::size_t I) {
  const auto b = [&](std::size_t J) { return static_cast<unsigned char>(S[J]); };
  const unsigned c = b(I);
  const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (n == 0 || c > 0xF4 || I + n > S.size()) return 0;
  for (std::size_t j = 1; j < n; ++j)
    if ((b(I + j) & 0xC0) != 0x80) return 0;
  const unsigned d = b(I + 1);
  if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) ||
      (c == 0xF4 && d >= 0x90))
    return 0;
  return n;
}

// What p is in the conclusion: the user's words, "p" without them. A
// leading "p =" is dropped, control characters become blanks, so the
// description stays on its line; a byte that is not part of valid UTF-8 is
// read as Latin-1.
std::string Beschreven(std::string_view Beschrijving) {
  std::string s;
  for (std::size_t i = 0; i < Beschrijving.size();) {
    const auto c = static_cast<unsigned char>(Beschrijving[i]);
    const std::size_t n = c < 0x80 ? 1 : Utf8Lengte(Beschrijving, i);
    // C0, DEL and C1 controls, as UTF-8 or as Latin-1.
    const bool besturing =
        c < 0x20 || c == 0x7f || (n == 0 && c < 0xA0) ||
        (n == 2 && c == 0xC2 && static_cast<unsigned char>(Beschrijving[i + 1]) < 0xA0);
    if (besturing)
      s.push_back(' ');
    else if (n == 0) {
      s.push_back(static_cast<char>(0xC0 | (c >> 6)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else
      s.append(Beschrijving.substr(i, n));
    i += n == 0 ? 1 : n;
  }
  const auto blanco = [](char c) { return c == ' '; };
  while (!s.empty() && blanco(s.back())) s.pop_back();
  std::size_t begin = 0;
  while (begin < s.size() && blanco(s[begin])) ++begin;
  s.erase(0, begin);
  if (s.size() > 1 && (s[0] == 'p' || s[0] == 'P')) {
    std::size_t i = 1;
    while (i < s.size() && blanco(s[i])) ++i;
    if (i < s.size() && s[i] == '=') {
      ++i;
      while (i < s.size() && blanco(s[i])) ++i;
      s.erase(0, i);
    }
  }
  return s;
}

const char* Zijde(T_Alternatief H1) {
  switch (H1) {
    case T_Alternatief::Links: return "linkszijdig";
    case T_Alternatief::Rechts: return "rechtszijdig";
    case T_Alternatief::Tweezijdig: return "tweezijdig";
  }
  return "";
}

// "niet 0,5", "kleiner dan 0,3", "groter dan 0,3".
std::string Alternatief(T_Alternatief H1, const std::string& P0) {
  switch (H1) {
    case T_Alternatief::Links: return "kleiner dan " + P0;
    case T_Alternatief::Rechts: return "groter dan " + P0;
    case T_Alternatief::Tweezijdig: return "niet " + P0;
  }
  return "";
}

// A tail under M against alpha, as the test decides it.
std::string Vergelijk(Extended P, Extended Grens, const T_Model& M) {
  return KansNaast(P, Grens) + (HoogstensAlfa(P, Grens, M) ? " ≤ " : " > ") + GetalTekst(Grens);
}

// "P(X ≤ 13) + P(X ≥ 27)" and its command, for the rule R under M.
struct T_RegelKans {
  std::string tekst;
  std::string commando;  // empty where a side has none
};

T_RegelKans RegelKans(const T_Beslisregel& R, const T_Model& M) {
  T_RegelKans r;
  bool compleet = true;
  const auto zijde = [&](T_Oper Oper, Longint g) {
    const std::string c = TiCommando(M, Oper, g);
    if (c.empty()) compleet = false;
    if (!r.tekst.empty()) {
      r.tekst += " + ";
      r.commando += " + ";
    }
    r.tekst += RelatieTekst(Oper, g);
    r.commando += R.links && R.rechts && c.find(" - ") != std::string::npos ? "(" + c + ")" : c;
  };
  if (R.links) zijde(id_LE, *R.links);
  if (R.rechts) zijde(id_GE, *R.rechts);
  if (!compleet || (R.links && R.rechts && *R.links + 1 >= *R.rechts)) r.commando.clear();
  return r;
}

// One side of the critical region with the two probabilities that decide
// it.
void Zijde(const T_ToetsUitkomst& U, bool Links, T_Uitwerking& W) {
  const T_Model& M = U.onderH0;
  const bool twee = U.vraag.H1 == T_Alternatief::Tweezijdig;
  const std::string naam =
      twee ? std::string(Links ? "het linker kritieke gebied" : "het rechter kritieke gebied")
           : std::string("het kritieke gebied");
  const T_Oper oper = Links ? id_LE : id_GE;
  const auto kans = [&](Longint g) { return Links ? KansLinks(M, g) : KansRechts(M, g); };
  const std::optional<Longint>& zijde = Links ? U.gebied.links : U.gebied.rechts;
  std::string s;
  std::vector<std::pair<Longint, Extended>> kansen;
  if (zijde) {
    const Longint g = *zijde;
    const Extended P = kans(g);
    kansen.emplace_back(g, P);
    s = RelatieTekst(oper, g) + " ≈ " + Vergelijk(P, U.grens, M);
    const Longint buur = Links ? g + 1 : g - 1;
    if (buur >= 0 && buur <= M.n) {
      const Extended Q = kans(buur);
      kansen.emplace_back(buur, Q);
      s += " en " + RelatieTekst(oper, buur) + " ≈ " + Vergelijk(Q, U.grens, M);
    }
    s += ", dus " + naam + " is X " + (Links ? "≤ " : "≥ ") + G(g) + ".";
  } else {
    const Longint g = Links ? 0 : M.n;
    const Extended P = kans(g);
    kansen.emplace_back(g, P);
    s = RelatieTekst(oper, g) + " ≈ " + Vergelijk(P, U.grens, M) + ", dus er is geen " +
        (twee ? (Links ? "linker " : "rechter ") : "") + "kritiek gebied.";
  }
  Voeg(W, T_RegelSoort::Formule, s);
  for (const auto& [g, P] : kansen)
    if (const std::string c = TiCommando(M, oper, g); !c.empty()) VoegCommando(W, c, P);
}

// "P(X ≤ 13) + P(X ≥ 27) ≈ 0,038 (0,03848)" with its command, for the
// rule under M with probability P.
void RegelRegels(const T_Beslisregel& R, const T_Model& M, const std::string& Voor, Extended P,
                 T_Uitwerking& W) {
  const T_RegelKans r = RegelKans(R, M);
  Voeg(W, T_RegelSoort::Uitkomst, Voor + r.tekst + " " + KansAfgerond(P));
  if (!r.commando.empty()) VoegCommando(W, r.commando, P);
}

T_Model Bij(T_Model M, Longint n, Extended p) {
  M.n = n;
  M.p = p;
  return M;
}

// The power at n as the sample size search decides it: each n with its
// own critical region.
void VermogenBij(const T_ToetsUitkomst& U, Longint n, T_Uitwerking& W, bool Kleinste) {
  const T_ToetsVraag& v = U.vraag;
  const T_Model h0 = Bij(U.onderH0, n, U.onderH0.p);
  const T_Model h1 = Bij(U.onderH0, n, *v.p1);
  const T_Beslisregel R = KritiekGebied(v.H1, h0, v.alfa);
  const Extended P = KansVanRegel(R, h1);
  const bool haalt = P >= *v.vermogen || RaaktAlfa(P, *v.vermogen);
  std::string s = "Bij n = " + G(n) + " is het kritieke gebied " + GebiedTekst(R) +
                  " en het onderscheidend vermogen " +
                  (P == 0 ? std::string("0") : "≈ " + KansNaast(P, *v.vermogen)) +
                  (haalt ? " ≥ " : " < ") + GetalTekst(*v.vermogen);
  s += Kleinste ? ", dus de kleinste n is " + G(n) + "." : ".";
  Voeg(W, T_RegelSoort::Formule, s);
  if (R.Leeg()) return;
  if (const T_RegelKans r = RegelKans(R, h1); !r.commando.empty()) VoegCommando(W, r.commando, P);
}

void Steekproef(const T_ToetsUitkomst& U, T_Uitwerking& W) {
  const T_Steekproefgrootte& S = *U.steekproef;
  const T_ToetsVraag& v = U.vraag;
  const std::string doel = GetalTekst(*v.vermogen);
  Voeg(W, T_RegelSoort::Kop,
       "Steekproefgrootte voor een onderscheidend vermogen van ten minste " + doel +
           " bij p₁ = " + GetalTekst(*v.p1));
  // a stopped search knows the n below where it stopped
  const std::string tot = S.gestopt ? G(S.gestopt->bij - 1) : G(S.NMax);
  const std::string gestopt = S.gestopt ? "Het zoeken is gestopt bij n = " + G(S.gestopt->bij) +
                                              " van " + G(S.gestopt->tot) + ". "
                                        : "";
  if (!S.gehaald) {
    Voeg(W, T_RegelSoort::Conclusie,
         gestopt + "Voor geen n tot en met " + tot + " is het onderscheidend vermogen ten minste " +
             doel + ".");
    return;
  }
  if (S.kleinsteN > 1) VermogenBij(U, S.kleinsteN - 1, W, false);
  VermogenBij(U, S.kleinsteN, W, true);
  if (S.gestopt) {
    Voeg(W, T_RegelSoort::Conclusie,
         gestopt + "Of het onderscheidend vermogen daarna ten minste " + doel +
             " blijft, is niet bekend.");
    return;
  }
  Voeg(W, T_RegelSoort::Conclusie,
       S.blijft
           ? "Vanaf n = " + G(S.blijftVanaf) + " blijft het onderscheidend vermogen ten minste " +
                 doel + " (tot en met n = " + G(S.NMax) + ")."
           : "Het onderscheidend vermogen blijft niet ten minste " + doel +
                 " voor elke grotere n tot en met " + G(S.NMax) + ".");
}

}  // namespace

T_Uitwerking UitwerkingVanToets(const T_ToetsUitkomst& U, std::string_view Beschrijving) {
  T_Uitwerking W;
  const T_ToetsVraag& v = U.vraag;
  const T_Model& M = U.onderH0;
  const bool twee = v.H1 == T_Alternatief::Tweezijdig;
  const std::string p0 = GetalTekst(M.p);
  const std::string wat = Beschreven(Beschrijving);
  const auto tekst = [&](std::string s) { Voeg(W, T_RegelSoort::Tekst, std::move(s)); };

  Voeg(W, T_RegelSoort::Kop, "Toets");
  if (!wat.empty()) tekst("p = " + wat + ".");
  tekst("H₀: p = " + p0);
  const char* teken = v.H1 == T_Alternatief::Links    ? " < "
                      : v.H1 == T_Alternatief::Rechts ? " > "
                                                      : " ≠ ";
  tekst("H₁: p" + std::string(teken) + p0 + " (" + Zijde(v.H1) + ")");
  tekst("Toetsingsgrootheid: X = het aantal met de eigenschap in de steekproef.");
  VerdelingRegels(M, "Onder H₀ is X", W);
  tekst("α = " + GetalTekst(v.alfa) +
        (twee ? "; tweezijdig, dus ½α = " + GetalTekst(U.grens) + " in elke staart." : "."));
  tekst("Waargenomen: X = " + G(U.k) + ".");

  // The overschrijdingskans, the comparison, the decision.
  tekst(twee ? std::string("Overschrijdingskans: de kleinste van P(X ≤ ") + G(U.k) + ") en P(X ≥ " +
                   G(U.k) + ") is " + RelatieTekst(U.linkerStaart ? id_LE : id_GE, U.k) + "."
             : "Overschrijdingskans: " + RelatieTekst(U.linkerStaart ? id_LE : id_GE, U.k) + ".");
  RelatieRegels(M, U.linkerStaart ? id_LE : id_GE, U.k, U.overschrijdingskans, W);
  const std::string grens = std::string(twee ? "½α = " : "α = ") + GetalTekst(U.grens);
  const Extended o = U.overschrijdingskans;
  const std::string vergeleken =
      !U.verwerpen ? "groter dan " : (o < U.grens ? "kleiner dan " : "gelijk aan ");
  const std::string conclusie =
      std::string(U.verwerpen ? "er is voldoende reden" : "er is onvoldoende reden") +
      " om aan te nemen dat " + (wat.empty() ? std::string("p") : wat) + " " +
      Alternatief(v.H1, p0) + " is.";
  Voeg(W, T_RegelSoort::Conclusie,
       "De overschrijdingskans " + KansNaast(o, U.grens) + " is " + vergeleken + grens +
           ", dus H₀ " + (U.verwerpen ? "wordt verworpen: " : "wordt niet verworpen: ") +
           conclusie);

  // The other route: the critical region.
  Voeg(W, T_RegelSoort::Kop, "Met het kritieke gebied");
  if (v.H1 != T_Alternatief::Rechts) Zijde(U, true, W);
  if (v.H1 != T_Alternatief::Links) Zijde(U, false, W);
  const bool in = U.gebied.Verwerpt(U.k);
  Voeg(W, T_RegelSoort::Conclusie,
       U.gebied.Leeg()
           ? std::string("Het kritieke gebied is leeg: bij deze n kan H₀ niet verworpen worden.")
           : "Het kritieke gebied is " + GebiedTekst(U.gebied) + "; X = " + G(U.k) +
                 (in ? " ligt erin, dus H₀ wordt verworpen."
                     : " ligt er niet in, dus H₀ wordt niet verworpen."));
  if (!U.gebied.Leeg())
    RegelRegels(U.gebied, M, "Werkelijke kans op een fout van de eerste soort: ", U.werkelijkeAlfa,
                W);

  if (U.vermogen) {
    const T_Model h1 = Bij(M, M.n, *v.p1);
    Voeg(W, T_RegelSoort::Kop, "Onderscheidend vermogen bij p₁ = " + GetalTekst(*v.p1));
    VerdelingRegels(h1, "Bij p = " + GetalTekst(*v.p1) + " is X", W);
    if (U.gebied.Leeg())
      tekst("Het kritieke gebied is leeg, dus het onderscheidend vermogen is 0.");
    else
      RegelRegels(U.gebied, h1, "Onderscheidend vermogen: ", *U.vermogen, W);
    Voeg(W, T_RegelSoort::Uitkomst, "β = 1 − onderscheidend vermogen " + KansAfgerond(*U.beta));
  }
  if (U.steekproef) Steekproef(U, W);
  return W;
}
