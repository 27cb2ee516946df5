/*
 * Writes the singles and doubles rankings as fixed-pitch text pages. Each function writes the
 * league heading and a title, gets the ranked blocks from the ranking code, then writes for each
 * block a caption, a column header, a rule and one padded row per player or pair. A note on the
 * minimum number of games closes the page. A player's team column comes from ranglistenTeam, which
 * scans the rosters. For doubles, stat.rankDoubles runs for each kind before that kind's rows are
 * read.
 */
#include "output/text/TextRangliste.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/RanglistenZeilen.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Quotienten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

// Title suffixes, indexed by nummer(teil): no suffix for the whole season, then Hinrunde and
// Rückrunde.
const char* const kTeile[] = {"", " (Hinrunde)", " (Rückrunde)"};

// Four columns wide either way; a rank tied with the row before shows blanks, so only the first
// row of a tie shows its number.
std::string platzText(int j, bool gleichWieVorher)
{
    return gleichWieVorher ? "    " : rechtsBuendig(std::to_string(j) + ".", 4);
}

std::string teamText(const LigaDaten& liga, int team)
{
    // Team 0 means ranglistenTeam found no roster; the cell stays empty and only the padding fills
    // the column.
    return team == 0 ? std::string{} : textTeamName(liga, team);
}

std::string spielStand(int siege, int niederlagen)
{
    // A leading blank, then won and lost around a colon, padded to nine columns.
    return auffuellen(" " + mitBlankUnter10(siege) + ":" + mitBlankUnter10(niederlagen), 9);
}

std::string differenz(int d)
{
    const std::string s = vorzeichen(d);
    // A difference from -9 to 9 gets one extra leading blank so its last digit lines up with
    // two-digit differences; -10 or 12 go as vorzeichen gives them.
    return d >= -9 && d <= 9 ? " " + s : s;
}

void titel(TextBlatt& blatt, const std::string& text)
{
    // Bold Arial 12 between two blank lines, used for both ranking titles.
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(text);
    blatt.leer();
}

}  // namespace

int ranglistenTeam(const LigaDaten& liga, int spielerId)
{
    // Slot order decides when a player stands in several rosters. Unnamed slots hold no team and
    // are skipped; Teams is read from index 1.
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[static_cast<std::size_t>(t)];
        if (team.Name.leer())
            continue;
        for (const KaderPlatz& k : team.Kader)
            if (k.SpielerId == spielerId && k.Ersatz != 2)
                return t;
    }
    return 0;
}

void textEinzelRangliste(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil, EinzelVariante variante)
{
    const LigaDaten& liga = sitzung.liga();
    // The blocks are built before any output, so the heading and title follow the ranking code's
    // choice of blocks.
    const std::vector<EinzelBlock> bloecke = einzelRangliste(stat, sitzung, variante, teil);
    ligaKopf(blatt, liga);
    titel(blatt, std::string("    Einzel-Rangliste") + kTeile[nummer(teil)]);

    for (const EinzelBlock& block : bloecke) {
        blatt.schrift("Arial", 10, true);
        blatt.zeile("        " + block.titel);
        blatt.leer();
        blatt.schrift("Courier New", 11);
        blatt.zeile(variante == EinzelVariante::Quotient
                        ? "     Platz  Spieler                     Verein                   Sp    Quotient"
                        : "     Platz  Spieler                     Verein                   Sp  Spiele  Diff.");
        blatt.zeile("    " + std::string(77, '-'));
        // Group 0 reads the first group's counts; index 0 of the per-group arrays is never read
        // here.
        const std::size_t g = static_cast<std::size_t>(block.gruppe == 0 ? 1 : block.gruppe);
        for (const EinzelZeile& zeile : einzelZeilen(stat, block)) {
            const int id = zeile.spieler;
            const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(id)];
            // Row layout: a 4-blank indent, a 4-column rank, 3 blanks, the name padded to 28 and
            // the team padded to 26.
            std::string z = "    " + platzText(zeile.platz, zeile.gleich) + "   "
                            + auffuellen(ranglistenName(liga, id), 28)
                            + auffuellen(teamText(liga, ranglistenTeam(liga, id)), 26);
            // The quotient variant shows the total appearances and the quotient right-aligned in
            // 10 columns; the other variant shows the block group's appearances, won:lost and the
            // difference.
            if (variante == EinzelVariante::Quotient) {
                z += mitBlankUnter10(einsaetzeGesamt(b)) + "  "
                     + rechtsBuendig(quotientText(liga.ExtraQuotient, liga.QuotientBasis, b.Quotient), 10);
            } else {
                z += mitBlankUnter10(b.Einsaetze[g]) + "  " + spielStand(b.Siege[g], b.Niederlagen[g])
                     + differenz(b.Siege[g] - b.Niederlagen[g]);
            }
            blatt.zeile(z);
        }
        blatt.leer();
        blatt.leer();
    }
    const int m = einzelMinimum(liga, teil);
    // The minimum note appears only when more than one game is required.
    if (m > 1) {
        blatt.schrift("Arial", 10);
        blatt.leer();
        blatt.zeile(einzelMinimumSatz(m));
        blatt.leer();
    }
}

void textDoppelRangliste(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil, bool getrennt)
{
    const LigaDaten& liga = sitzung.liga();
    const std::vector<DoppelRanglistenArt> arten = doppelRanglistenBauen(stat, sitzung, teil, getrennt);
    // The doubles minimum is read once and passed to every rankDoubles call below.
    const int n = doppelMinimum(liga, teil);
    ligaKopf(blatt, liga);
    titel(blatt, std::string("    Doppel-Rangliste") + kTeile[nummer(teil)]);

    for (const DoppelRanglistenArt& art : arten) {
        // Runs for each kind before doppelZeilen reads that kind's rows.
        stat.rankDoubles(n, art.nummer);
        // An empty title means a single block over all doubles, written without a caption.
        if (!art.titel.empty()) {
            blatt.schrift("Arial", 10, true);
            blatt.zeile("    " + art.titel);
            blatt.leer();
        }
        blatt.schrift("Courier New", 10);
        blatt.zeile("     Plz  Spieler                           Verein                   SP  Spiele  Diff.");
        blatt.zeile("    " + std::string(82, '-'));
        for (const DoppelZeile& z : doppelZeilen(stat, art.nummer))
            blatt.zeile("    " + platzText(z.platz, z.gleich) + "  " + auffuellen(ranglistenPaar(liga, *z.paar), 34)
                        + auffuellen(teamText(liga, z.paar->Team), 25) + mitBlankUnter10(z.einsaetze) + "  "
                        + spielStand(z.siege, z.niederlagen) + differenz(z.siege - z.niederlagen));
        blatt.leer();
        blatt.leer();
    }
    // Unlike the singles note, which needs a minimum above 1, this note appears for any positive
    // minimum.
    if (n > 0) {
        blatt.schrift("Arial", 10);
        blatt.zeile("    " + doppelMinimumSatz(n));
    }
}

}  // namespace brax
