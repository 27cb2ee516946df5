/*
 * Writes the monthly, weekly and season reports into the Word document held by a WordKontext. The
 * monthly and weekly reports turn a date range into a list of (half, fixture number) pairs with
 * sammeln. zeitraum then writes the schedule for that list and the season table cut at the range's
 * last day. When details are asked for, it also writes a game report for each listed fixture whose
 * Status is 0. The season report instead chains the table, the schedules, the player balances, the
 * singles, the doubles and, for the whole season, the Vierer sections, separated by page breaks;
 * every writer appends to k.doc, so the document follows the call order.
 */
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/PaarungsZellen.h"
#include "output/docx/WordSchreiber.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

#include <chrono>

namespace brax {

namespace {

using A = DocxAusrichtung;
using Liste = std::vector<std::pair<int, int>>;

// The fixtures of a half with a home team dated from `von` to `bis`, in number order.
void sammeln(const LigaDaten& liga, int half, Datum von, Datum bis, Liste& liste)
{
    for (int nr = 1; nr <= kPaarungen; ++nr) {
        const PaarungEintrag& p = paarung(liga, half, nr);
        // Slots with home team 0 are skipped, and so are dates that fail to parse. Both bounds are
        // inclusive, so a fixture on the last day still counts.
        if (p.Heim == 0)
            continue;
        const std::optional<Datum> d = Datum::lesen(p.Datum.text());
        if (d && *d >= von && *d <= bis)
            liste.emplace_back(half, nr);
    }
}

// The players of one side of a game: a player, or a pair joined by " / ".
std::string seite(const LigaDaten& liga, const PaarungEintrag& p, int code, bool heim)
{
    // Codes 1 to 6 pick a singles player by that index. Codes 11 to 13 pick doubles pair code -
    // 10, e.g. code 12 gives pair 2 and its players at indices 1 and 2. Any other code gives an
    // empty cell.
    if (code >= 1 && code <= 6)
        return spielerName(liga, (heim ? p.EinzelHeim : p.EinzelGast)[static_cast<std::size_t>(code)]);
    if (code >= 11 && code <= 13) {
        const auto& paar = (heim ? p.DoppelHeim : p.DoppelGast)[static_cast<std::size_t>(code - 10)];
        return spielerName(liga, paar[1]) + " / " + spielerName(liga, paar[2]);
    }
    return {};
}

void spielbericht(WordKontext& k, int half, int nr)
{
    const LigaDaten& liga = k.liga();
    const PaarungEintrag& p = paarung(liga, half, nr);
    const AktivesSystem sys = paarungsWerte(k.sitzung.katalog, liga, p);
    k.doc.schrift("Arial", 10, true);
    k.doc.zeile("Spiel " + wordSpielNummer(liga, half, nr) + ": " + wordTeamName(liga, p.Heim) + " - "
                + wordTeamName(liga, p.Gast) + "   " + paarungsErgebnis(p, sys.KampflosPunkte, true));
    k.doc.schrift("Arial", 10);
    // A walkover fixture gets only its header line and the word Kampflos, with no game table.
    if (p.Kampflos != 0) {
        k.doc.zeile("Kampflos");
        k.doc.absatz();
        return;
    }
    WordTabellenSchreiber t(k.doc, {{22, A::Rechts}, {170}, {170}, {50, A::Mitte}, {50, A::Mitte}},
        {{"Nr"}, {wordTeamName(liga, p.Heim)}, {wordTeamName(liga, p.Gast)}, {"Ergebnis"}, {"Punkte"}});
    // At most 20 rows are written, even when the system declares more games.
    for (int g = 1; g <= sys.AnzahlSpiele && g <= 20; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        const int code = p.Ergebnis[gi];
        // Only result codes 1 to 6 count as played; any other code shows 0:0 in both the result
        // and the points column. A played game gives 1:0 or 0:1, decided by heimSieg.
        const bool gespielt = code >= 1 && code <= 6;
        t.zeile({std::to_string(g) + ".", seite(liga, p, sys.ReihenfolgeHeim[gi], true),
            seite(liga, p, sys.ReihenfolgeGast[gi], false), gespielt ? std::string(ergebnisText(code)) : "0:0",
            !gespielt        ? "0:0"
            : heimSieg(code) ? "1:0"
                             : "0:1"});
    }
    // The total row takes the set sums from satzSummen and the match points stored in the fixture,
    // not a sum of the rows above.
    t.zeile({"", "Gesamt", "", std::to_string(satzSummen(p).heim) + ":" + std::to_string(satzSummen(p).gast),
        std::to_string(p.PunkteHeim) + ":" + std::to_string(p.PunkteGast)});
    k.doc.absatz();
}

// Schedule of the period, the table up to its last day and the played fixtures' games.
void zeitraum(WordKontext& k, const std::string& planTitel, const Liste& liste, Datum ende, bool details)
{
    wordTitel(k.doc, planTitel);
    k.doc.absatz();
    wordPlanTabelle(k, liste, false);
    k.doc.absatz();
    wordTabelle(k, Halbserie::Saison, Spielort::Alle, true, ende);
    if (!details)
        return;
    wordTitel(k.doc, "Spielberichte");
    k.doc.absatz();
    // Only fixtures with Status 0 get a game report, and they keep their list order.
    for (const auto& [half, nr] : liste)
        if (paarung(k.liga(), half, nr).Status == 0)
            spielbericht(k, half, nr);
}

}  // namespace

void wordMonatsbericht(WordKontext& k, unsigned monat, bool details)
{
    const LigaDaten& liga = k.liga();
    // January to June belong to the Rückrunde of the season's second year
    const int half = monat <= 6 ? 2 : 1;
    const int jahr = monat <= 6 ? liga.Saison + 1 : liga.Saison;
    // Example: Saison 2023 and monat 2 give half 2, year 2024 and the range 1 to 29 February,
    // because year_month_day_last resolves the month's last day including leap years. Only that
    // one half is searched.
    const std::chrono::year_month_day_last letzter{
        std::chrono::year{jahr} / std::chrono::month{monat} / std::chrono::last};
    const Datum von = Datum::ausTag(jahr, monat, 1);
    const Datum bis = Datum::ausTag(std::chrono::year_month_day{letzter});
    const std::string name(monatsName(monat));
    wordTitel(k.doc, "Monatsbericht " + name, 14);
    k.doc.absatz();
    Liste liste;
    sammeln(liga, half, von, bis, liste);
    zeitraum(k, "Spielplan im " + name, liste, bis, details);
}

void wordWochenbericht(WordKontext& k, Datum montag, bool details)
{
    const LigaDaten& liga = k.liga();
    // The week runs from the Monday's day to six days later, seven days inclusive. Both halves are
    // searched because a week can fall in either, and half 1 fixtures come first in the list.
    const Datum von = montag.nurTag();
    const Datum bis = von.plusTage(6);
    wordTitel(k.doc, "Wochenbericht " + von.text() + " - " + bis.text(), 14);
    k.doc.absatz();
    Liste liste;
    sammeln(liga, 1, von, bis, liste);
    sammeln(liga, 2, von, bis, liste);
    zeitraum(k, "Spielplan in diesem Zeitabschnitt", liste, bis, details);
}

void wordSaisonbericht(WordKontext& k, Halbserie teil)
{
    const LigaDaten& liga = k.liga();
    static const char* const titel[]
        = {"Abschlussbericht Saison ", "Hinrundenbericht Saison ", "Rückrundenbericht Saison "};
    // The title is indexed by nummer(teil), so the three texts follow the numbering of Halbserie.
    wordTitel(k.doc, titel[nummer(teil)] + std::to_string(liga.Saison) + "/" + std::to_string(liga.Saison + 1));
    k.doc.absatz();
    wordTabelle(k, teil, Spielort::Alle, true);
    // each part on a page of its own
    if (teil != Halbserie::Rueckrunde) {
        k.doc.seitenumbruch();
        wordSpielplan(k, Halbserie::Hinrunde, Planform::Plan);
    }
    if (teil != Halbserie::Hinrunde) {
        k.doc.seitenumbruch();
        wordSpielplan(k, Halbserie::Rueckrunde, Planform::Plan);
    }
    k.doc.seitenumbruch();
    // wordBilanzen maps its art 2 to 4 back with halbserie(art - 2), so nummer(teil) + 2 selects
    // the balances of the same part.
    wordBilanzen(k, nummer(teil) + 2);
    k.doc.seitenumbruch();
    wordEinzel(k, teil, EinzelVariante::Paarkreuz);
    k.doc.seitenumbruch();
    wordDoppel(k, teil, false);
    // Only the full season adds both Vierer tables, first with true and then with false.
    if (teil == Halbserie::Saison) {
        k.doc.seitenumbruch();
        wordVierer(k, true);
        wordVierer(k, false);
    }
}

}  // namespace brax
