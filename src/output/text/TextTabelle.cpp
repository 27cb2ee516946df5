/*
 * Writes the league table and the four-team table as fixed-pitch text. textTabelle builds the
 * table for the chosen part of the season and venue. It then writes the ranked rows with rank and
 * figures, and teams that left the league with their name and a status text only.
 * textViererwertung builds a table over the matches among four teams, chosen by besteVier or
 * letzteVier, and writes their rows in the new order without a rank column.
 */
#include "output/text/TextTabelle.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/TabellenZeilen.h"
#include "output/text/TextBilanzen.h"
#include "stats/Statistik.h"
#include "teams/Kader.h"

namespace brax {

namespace {

// Everything after the rank column.
std::string zahlen(const LigaDaten& liga, int team, const TeamBilanzEintrag& b)
{
    std::string s = auffuellen(textTeamName(liga, team), 26);
    s += auffuellen(mitBlankUnter10(b.Spiele), 4);
    s += auffuellen(mitBlankUnter10(b.Siege), 3);
    s += auffuellen(mitBlankUnter10(b.Unentschieden), 3);
    s += auffuellen(mitBlankUnter10(b.Niederlagen), 5);
    s += differenzBreit(b.SaetzeGewonnen - b.SaetzeVerloren) + "   ";
    // Games are padded so the colon lines up for wins below 1000: 8:12 becomes "  8:12", 57:43
    // becomes " 57:43" and 120:80 stays as it is.
    std::string spiele = std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren);
    if (b.SpieleGewonnen < 100)
        spiele = " " + spiele;
    if (b.SpieleGewonnen < 10)
        spiele = " " + spiele;
    s += auffuellen(spiele, 9);
    s += differenzBreit(b.SpieleGewonnen - b.SpieleVerloren) + "    ";
    s += auffuellen(mitBlankUnter10(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte), 9);
    return s;
}

void titel(TextBlatt& blatt, const std::string& text)
{
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(text);
    blatt.leer();
    blatt.leer();
}

}  // namespace

void textTabelle(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil, Spielort ort)
{
    const LigaDaten& liga = sitzung.liga();
    stat.buildLeagueTable(teil, ort);
    ligaKopf(blatt, liga);
    // Both arrays are indexed by nummer(): venue 0 all, 1 home, 2 away; part 0 whole, 1 Hinrunde,
    // 2 Rückrunde.
    static const char* const arten[] = {"Tabelle", "Heimtabelle", "Auswärtstabelle"};
    static const char* const teile[] = {"", " (Hinrunde)", " (Rückrunde)"};
    titel(blatt, std::string(arten[nummer(ort)]) + teile[nummer(teil)]);
    blatt.schrift("Courier New", 10, true);
    blatt.zeile("    Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte");
    blatt.zeile("    " + std::string(75, '-'));
    blatt.schrift("Courier New", 10);

    for (const TabellenZeile& z : tabellenZeilen(liga, stat)) {
        if (z.art == TabellenZeile::Art::Gewertet) {
            // A tie shows three blanks; rank 7 becomes " 7." and rank 12 becomes "12.", so both
            // take three columns.
            const std::string platz = z.gleich ? "   " : (z.rang < 10 ? " " : "") + std::to_string(z.rang) + ".";
            blatt.zeile("    " + platz + zahlen(liga, z.team, stat.TeamBilanz[static_cast<std::size_t>(z.team)]));
            continue;
        }
        // The cut to 24 counts the 7-blank indent, so at most 17 characters of the name remain
        // before the status text at column 31.
        const std::string name = "       " + liga.Teams[static_cast<std::size_t>(z.team)].Name.text();
        blatt.zeile(auffuellen(abschneiden(name, 24), 31) + ausgeschiedenText(z.art));
    }
}

void textViererwertung(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, bool beste)
{
    const LigaDaten& liga = sitzung.liga();
    // The four teams are picked from the current state before buildFourTeamTable rebuilds
    // Tabellenplatz for them; places 1 to 4 are read afterwards.
    const std::array<int, 4> vier = beste ? stat.besteVier() : stat.letzteVier();
    stat.buildFourTeamTable(vier);
    ligaKopf(blatt, liga);
    titel(blatt, beste ? "Viererwertung der Besten 4" : "Viererwertung der Letzten 4");
    blatt.schrift("Courier New", 10, true);
    blatt.zeile("      Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte");
    blatt.zeile("     " + std::string(72, '-'));
    blatt.schrift("Courier New", 10);
    for (int k = 1; k <= 4; ++k) {
        const int team = stat.Tabellenplatz[static_cast<std::size_t>(k)];
        // Places whose team is not in use are skipped, so fewer than four rows can appear.
        if (teamBenutzt(liga, team))
            blatt.zeile("    " + zahlen(liga, team, stat.TeamBilanz[static_cast<std::size_t>(team)]));
    }
}

}  // namespace brax
