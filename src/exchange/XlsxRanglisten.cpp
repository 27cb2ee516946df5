/*
 * Lays out the singles and doubles ranking sheets. Each block of rows has a bold heading, a head
 * row, one row per ranked entry filled by rangZeile, a border from the head row to the last row,
 * and two blank rows before the next block. Singles blocks come from einzelRangliste, one per
 * group. Doubles tables are ranked again in stat for each doubles number before their rows are
 * read.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "exchange/XlsxBlaetter.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/text/TextRangliste.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// For example, 7 wins and 3 losses give "7 : 3".
std::string spielstand(int siege, int niederlagen)
{
    return std::to_string(siege) + " : " + std::to_string(niederlagen);
}

// Rank in column A, then matches, balance and difference from column spielSpalte
// on; the rank is left empty when the balance equals the row above.
void rangZeile(Tabellenblatt& b, int zeile, int rang, bool gleichWieVorher, char spielSpalte, int einsaetze, int siege,
    int niederlagen)
{
    // A tied row leaves column A empty, so a run of tied rows shows only the first row's rank.
    if (!gleichWieVorher)
        b.text(zeile, 'A', std::to_string(rang) + ".");
    b.zahl(zeile, spielSpalte, einsaetze);
    b.text(zeile, static_cast<char>(spielSpalte + 1), spielstand(siege, niederlagen)).rechts = true;
    // The signed format shows 7 : 3 as +4 and 2 : 5 as -3.
    b.zahl(zeile, static_cast<char>(spielSpalte + 2), siege - niederlagen, Zahlformat::Vorzeichen);
}

}  // namespace

Tabellenblatt einzelRanglistenBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex)
{
    const LigaDaten& liga = sitzung.liga();
    Tabellenblatt b("Einzel Rangliste");
    b.titel("Einzel Rangliste");
    b.breiten({5, 26, 24, 8, 10, 10});
    const auto bloecke
        = einzelRangliste(stat, sitzung, EinzelVariante::Paarkreuz, halbserie(halbIndex), liga.MinEinzel);
    int zeile = 3;
    for (const EinzelBlock& block : bloecke) {
        // The block's group picks the entry of each player's per-group counters that fills the
        // row.
        const auto g = ix(block.gruppe);
        b.text(zeile++, 'A', block.titel.empty() ? "Ergebnis" : block.titel).fett = true;
        // The head row is kept so the border starts there. A block with no ranked players is
        // bordered over its head row alone.
        const int kopf = zeile;
        b.kopfzeile(zeile, {"Platz", "Name", "Verein", "Spiele", "Spielbilanz", "Differenz"});
        for (const EinzelZeile& z : einzelZeilen(stat, block)) {
            const SpielerBilanzEintrag& s = stat.SpielerBilanz[ix(z.spieler)];
            ++zeile;
            rangZeile(b, zeile, z.platz, z.gleich, 'D', s.Einsaetze[g], s.Siege[g], s.Niederlagen[g]);
            b.text(zeile, 'B', spielerName(liga, z.spieler));
            b.text(zeile, 'C', xlsxTeamLang(liga, ranglistenTeam(liga, z.spieler)));
        }
        // Rows run with the first block's title at 3, its head at 4 and its first player at 5. The
        // next title comes two rows after the last player.
        b.rahmen({kopf, 'A', zeile, 'F'});
        zeile += 2;
    }
    return b;
}

Tabellenblatt doppelRanglistenBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex)
{
    const LigaDaten& liga = sitzung.liga();
    Tabellenblatt b("Doppel Rangliste");
    b.titel("Doppel Rangliste");
    b.breiten({5, 26, 26, 24, 8, 11, 9});
    // The doubles balances are built once for the chosen half. Only the ranking below is repeated
    // for each number.
    stat.buildDoublesBalances(halbserie(halbIndex), 0, false, std::nullopt);
    // The fifth choice of the HTML doubles ranking splits it by doubles number.
    std::vector<int> nummern{0};
    // Without that choice one table is made with number 0 and no heading. With it, one table per
    // doubles number from 1 to AnzahlDoppel is made, each under a bold "Doppel Nr." heading.
    if (liga.HTMLAuswahl[4][5] != 0) {
        nummern.clear();
        for (int k = 1; k <= sitzung.aktiv.AnzahlDoppel; ++k)
            nummern.push_back(k);
    }
    int zeile = 3;
    for (const int nummer : nummern) {
        // Ranks again with the league's minimum doubles count before the rows for this number are
        // read.
        stat.rankDoubles(liga.MinDoppel, nummer);
        if (nummer != 0)
            b.text(zeile++, 'A', "Doppel Nr. " + std::to_string(nummer)).fett = true;
        const int kopf = zeile;
        b.kopfzeile(zeile, {"Platz", "Spieler 1", "Spieler 2", "Verein", "Spiele", "Spielbilanz", "Differenz"});
        for (const DoppelZeile& z : doppelZeilen(stat, nummer)) {
            ++zeile;
            rangZeile(b, zeile, z.platz, z.gleich, 'E', z.einsaetze, z.siege, z.niederlagen);
            b.text(zeile, 'B', spielerName(liga, z.paar->SpielerA));
            b.text(zeile, 'C', spielerName(liga, z.paar->SpielerB));
            b.text(zeile, 'D', xlsxTeamLang(liga, z.paar->Team));
        }
        b.rahmen({kopf, 'A', zeile, 'G'});
        zeile += 2;
    }
    return b;
}

}  // namespace brax
