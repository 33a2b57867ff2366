#include "tools/kvt-calc/Help.h"

const char* const C_UsageText =
    "gebruik: kvt-calc [-n TEKST] [-N TEKST] [-k TEKST] [-p TEKST]\n"
    "                  [--relatie lt|le|eq|ge|gt] [--methode NAAM]\n"
    "                  [--zoek] [--afhankelijk] [--precies] [--alle]\n"
    "         kvt-calc --batch < invoer.csv\n"
    "         kvt-calc --help | --version\n";

const char* const C_HelpText =
    "kvt-calc: de kansberekening bij steekproeven, zonder venster.\n"
    "\n"
    "De argumenten worden in het formulier ingevuld alsof ze getypt zijn,\n"
    "daarna wordt \"Bereken kans\" uitgevoerd: dezelfde controle, dezelfde\n"
    "meldingen, dezelfde keuze van de methode en dezelfde uitkomst.\n"
    "\n"
    "  -n TEKST        Aantal in steekproef (hoogstens 5 tekens, begin 0)\n"
    "  -N TEKST        Aantal in populatie (hoogstens 5 tekens, begin 0)\n"
    "  -k TEKST        Aantal met eigenschap (hoogstens 5 tekens, begin 0)\n"
    "  -p TEKST        Kans op eigenschap (hoogstens 7 tekens, begin 0)\n"
    "  --relatie R     lt  P(x  <  k)   le  P(x <= k)   eq  P(x  =  k) (begin)\n"
    "                  ge  P(x >= k)    gt  P(x  >  k)\n"
    "  --methode M     binomiaal-formule (begin), binomiaal-normaal,\n"
    "                  poisson-formule, poisson-normaal, hypergeometrisch\n"
    "  --zoek          \"Zoek methode\" aan: de methode wordt gekozen\n"
    "  --afhankelijk   \"Onafhankelijk (met teruglegging)\" uit\n"
    "  --precies       ook P_precies: P in 21 cijfers\n"
    "  --alle          alle vijf relaties, een regel elk\n"
    "  --batch         CSV van stdin naar stdout; de kopregel noemt de kolommen,\n"
    "                  in elke volgorde, uit n,N,k,p,relatie,methode,\n"
    "                  onafhankelijk,zoek (onafhankelijk en zoek: 1 of 0;\n"
    "                  lege cel of kolom die ontbreekt: beginwaarde); tussen\n"
    "                  de cellen ',' of ';', zoals in de kopregel; uitvoer:\n"
    "                  dezelfde kolommen en P,P_precies,methode_gebruikt,fout\n"
    "  --help          deze tekst\n"
    "  --version       de versie\n"
    "\n"
    "Uitvoer: \"P = 0.58810\" en \"methode: ...\" (de gebruikte methode).\n"
    "Afsluitcode: 0 goed, 2 ongeldige invoer (de melding op stderr),\n"
    "64 verkeerd gebruik.\n";

const char* const C_VersionText = "KVT v1.0\n";
