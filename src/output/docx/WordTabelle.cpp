/*
 * Writes the league table and the table of the matches among four teams as Word tables.
 * wordTabelle has the statistics build the table for the part, venue and optional date limit, then
 * writes one row per table line: ranked teams with their numbers, and withdrawn teams with a note
 * across the remaining columns. wordVierer picks the best or last four, has the statistics build
 * their table and reads places 1 to 4 back. Both change k.stat, and the cells from zahlen must
 * line up with the columns from spalten and the headers from kopf.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/TabellenZeilen.h"
#include "output/docx/WordSchreiber.h"
#include "stats/Statistik.h"
#include "teams/Kader.h"

namespace brax {

namespace {

using A = DocxAusrichtung;

const char* const kTeile[] = {"", " (Hinrunde)", " (Rückrunde)"};

// Three cells for a pair of counts, for example 12 and 8 give "12", ":", "8".
std::vector<std::string> paar(int a, int b)
{
    return {std::to_string(a), ":", std::to_string(b)};
}

template <class T>
void anhaengen(std::vector<T>& z, const std::vector<T>& mehr)
{
    z.insert(z.end(), mehr.begin(), mehr.end());
}

// Minus points mean something only in the plain scheme; the others show the plus points alone.
std::vector<std::string> punkte(const LigaDaten& liga, const TeamBilanzEintrag& b)
{
    // Scheme 1 shows plus:minus; any other scheme shows the plus points with two blank cells, so
    // the row still fills all three point columns.
    if (liga.Punkte == 1)
        return paar(b.PlusPunkte, b.MinusPunkte);
    return {std::to_string(b.PlusPunkte), "", ""};
}

// The table's columns after rank and team.
std::vector<std::string> zahlen(const LigaDaten& liga, const TeamBilanzEintrag& b, bool kompakt)
{
    // Compact rows give 1 + 3 + 3 = 7 cells, full rows 1 + 3 + 3 + 1 + 3 + 1 + 3 = 15; with rank
    // and team that makes 9 and 17, the column counts of spalten and kopf.
    std::vector<std::string> z{std::to_string(b.Spiele)};
    if (!kompakt) {
        anhaengen(z, {std::to_string(b.Siege), std::to_string(b.Unentschieden), std::to_string(b.Niederlagen)});
        anhaengen(z, paar(b.SaetzeGewonnen, b.SaetzeVerloren));
        z.push_back(wordDifferenz(b.SaetzeGewonnen - b.SaetzeVerloren));
    }
    anhaengen(z, paar(b.SpieleGewonnen, b.SpieleVerloren));
    if (!kompakt)
        z.push_back(wordDifferenz(b.SpieleGewonnen - b.SpieleVerloren));
    anhaengen(z, punkte(liga, b));
    return z;
}

std::vector<WordSpalte> spalten(bool kompakt)
{
    const std::vector<WordSpalte> paar3{{22, A::Rechts}, {6, A::Mitte}, {22, A::Links}};
    // The compact form has fewer number columns and gives the team name the freed width, 150
    // instead of 130.
    std::vector<WordSpalte> s{{24, A::Rechts}, {kompakt ? 150.0 : 130.0}, {20, A::Rechts}};
    if (!kompakt) {
        anhaengen<WordSpalte>(s, {{18, A::Rechts}, {18, A::Rechts}, {18, A::Rechts}});
        s.insert(s.end(), paar3.begin(), paar3.end());
        s.push_back({26, A::Rechts});
    }
    s.insert(s.end(), paar3.begin(), paar3.end());
    if (!kompakt)
        s.push_back({26, A::Rechts});
    s.insert(s.end(), paar3.begin(), paar3.end());
    return s;
}

std::vector<WordKopfZelle> kopf(bool kompakt)
{
    if (kompakt)
        return {{"Plz"}, {"Mannschaft"}, {"Sp"}, {"Spiele", 3}, {"Punkte", 3}};
    return {{"Plz"}, {"Mannschaft"}, {"Sp"}, {"S"}, {"U"}, {"N"}, {"Sätze", 3}, {"Diff."}, {"Spiele", 3}, {"Diff."},
        {"Punkte", 3}};
}

}  // namespace

void wordTabelle(WordKontext& k, Halbserie teil, Spielort ort, bool kompakt, std::optional<Datum> grenze)
{
    const LigaDaten& liga = k.liga();
    Statistik& stat = k.stat;
    stat.buildLeagueTable(teil, ort, grenze);
    // Indexed by nummer(ort): 0 all fixtures, 1 home, 2 away.
    static const char* const arten[] = {"Tabelle", "Heimtabelle", "Auswärtstabelle"};
    wordTitel(k.doc, std::string(arten[nummer(ort)]) + kTeile[nummer(teil)]);
    // With a date limit, a line naming the cut-off day follows the title.
    if (grenze)
        k.doc.zeile("Tabellenstand vom " + grenze->text());
    k.doc.absatz();

    WordTabellenSchreiber t(k.doc, spalten(kompakt), kopf(kompakt));
    for (const TabellenZeile& zeile : tabellenZeilen(liga, stat)) {
        if (zeile.art == TabellenZeile::Art::Gewertet) {
            // a tie with the row above leaves the rank blank
            std::vector<std::string> z{rangText(zeile.rang, zeile.gleich), wordTeamName(liga, zeile.team)};
            anhaengen(z, zahlen(liga, stat.TeamBilanz[static_cast<std::size_t>(zeile.team)], kompakt));
            t.zeile(z);
            continue;
        }
        // A withdrawn team gets a blank rank and its note; the note cell is merged from column 3
        // up to the last column and set left, since this row has no numbers.
        const int z = t.zeile({"", wordTeamName(liga, zeile.team), ausgeschiedenText(zeile.art)});
        t.tabelle().verbinden(z, 3, t.tabelle().spalten());
        t.tabelle().ausrichtung(z, 3, A::Links);
    }
    k.doc.absatz();
}

void wordVierer(WordKontext& k, bool beste)
{
    const LigaDaten& liga = k.liga();
    Statistik& stat = k.stat;
    // The statistics compute the four teams' table, which is then read from Tabellenplatz 1..4 and
    // TeamBilanz.
    const std::array<int, 4> vier = beste ? stat.besteVier() : stat.letzteVier();
    stat.buildFourTeamTable(vier);
    wordTitel(k.doc, beste ? "Viererwertung der Besten 4" : "Viererwertung der Letzten 4");
    k.doc.absatz();

    // 14 columns: the sets show only as a difference in one column, so there are 7 single cells,
    // then games as a pair, its difference and the points as a pair, matching the 14 cells of each
    // row.
    std::vector<WordSpalte> s{{24, A::Rechts}, {130}, {20, A::Rechts}, {18, A::Rechts}, {18, A::Rechts},
        {18, A::Rechts}, {30, A::Rechts}, {22, A::Rechts}, {6, A::Mitte}, {22, A::Links}, {26, A::Rechts},
        {22, A::Rechts}, {6, A::Mitte}, {22, A::Links}};
    WordTabellenSchreiber t(k.doc, s,
        {{"Plz"}, {"Mannschaft"}, {"Sp"}, {"S"}, {"U"}, {"N"}, {"Sätze"}, {"Spiele", 3}, {"Diff."}, {"Punkte", 3}});
    // The last balance written, used to blank the rank of a team tied with the row above; a
    // skipped team does not reset it.
    const TeamBilanzEintrag* vorher = nullptr;
    for (int i = 1; i <= 4; ++i) {
        const int team = stat.Tabellenplatz[static_cast<std::size_t>(i)];
        // A place holding an unused team writes no row, but the rank printed for the rest stays
        // the place number i.
        if (!teamBenutzt(liga, team))
            continue;
        const TeamBilanzEintrag& b = stat.TeamBilanz[static_cast<std::size_t>(team)];
        std::vector<std::string> z{rangText(i, vorher && gleichAuf(*vorher, b)), wordTeamName(liga, team),
            std::to_string(b.Spiele), std::to_string(b.Siege), std::to_string(b.Unentschieden),
            std::to_string(b.Niederlagen), wordDifferenz(b.SaetzeGewonnen - b.SaetzeVerloren)};
        anhaengen(z, paar(b.SpieleGewonnen, b.SpieleVerloren));
        z.push_back(wordDifferenz(b.SpieleGewonnen - b.SpieleVerloren));
        anhaengen(z, punkte(liga, b));
        t.zeile(z);
        vorher = &b;
    }
    k.doc.absatz();
}

}  // namespace brax
