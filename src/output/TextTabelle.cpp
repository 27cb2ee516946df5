/*
 * Writes the league table and the four-team table as fixed-width text lines onto a TextBlatt.
 * textTabelle has Statistik build the table for the chosen half and venue. It then walks
 * Tabellenplatz twice: once for the ranked rows, then again to list withdrawn and struck teams
 * beneath them. textViererwertung has Statistik pick four teams and build their table, then prints
 * places 1 to 4 without rank numbers. Both functions share the heading sequence (ligaKopf, then
 * titel) and the row layout produced by zahlen.
 */
#include "output/TextTabelle.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "stats/Statistik.h"

namespace brax {

namespace {

// Two rows count as tied when games, sets won and lost, single games won and lost, and plus and
// minus points all match; Siege, Unentschieden and Niederlagen are not compared.
bool gleich(const TeamBilanzEintrag& a, const TeamBilanzEintrag& b)
{
    return a.Spiele == b.Spiele && a.SaetzeGewonnen == b.SaetzeGewonnen && a.SaetzeVerloren == b.SaetzeVerloren
           && a.SpieleGewonnen == b.SpieleGewonnen && a.SpieleVerloren == b.SpieleVerloren
           && a.PlusPunkte == b.PlusPunkte && a.MinusPunkte == b.MinusPunkte;
}

// Everything after the rank column.
std::string zahlen(const LigaDaten& liga, int team, const TeamBilanzEintrag& b)
{
    // Every field goes through auffuellen with its column width, so the values line up under the
    // Courier New header written by textTabelle and textViererwertung.
    std::string s = auffuellen(textTeamName(liga, team), 26);
    s += auffuellen(mitBlankUnter10(b.Spiele), 4);
    s += auffuellen(mitBlankUnter10(b.Siege), 3);
    s += auffuellen(mitBlankUnter10(b.Unentschieden), 3);
    s += auffuellen(mitBlankUnter10(b.Niederlagen), 5);
    s += differenzBreit(b.SaetzeGewonnen - b.SaetzeVerloren) + "   ";
    // Pads the won count to three characters so the colons stay in one column: 7:3 becomes "
    // 7:3", 45:30 becomes " 45:30", and 120:80 is left as it is.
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

bool existiert(const LigaDaten& liga, int team)
{
    return team >= 1 && team <= kTeams && !liga.Teams[static_cast<std::size_t>(team)].Name.leer();
}

void titel(TextBlatt& blatt, const std::string& text)
{
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(text);
    blatt.leer();
    blatt.leer();
}

} // namespace

void textTabelle(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, int teil, int ort)
{
    const LigaDaten& liga = sitzung.liga();
    stat.buildLeagueTable(teil, ort);
    ligaKopf(blatt, liga);
    // ort indexes arten and teil indexes teile directly, so both must be 0, 1 or 2.
    static const char* const arten[] = {"Tabelle", "Heimtabelle", "Auswärtstabelle"};
    static const char* const teile[] = {"", " (Hinrunde)", " (Rückrunde)"};
    titel(blatt, std::string(arten[ort]) + teile[teil]);
    blatt.schrift("Courier New", 10, true);
    blatt.zeile("    Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte");
    blatt.zeile("    " + std::string(75, '-'));
    blatt.schrift("Courier New", 10);

    // rang counts only printed rows, so withdrawn or struck teams that appear in Tabellenplatz do
    // not use up a place.
    int rang = 0;
    const TeamBilanzEintrag* vorher = nullptr;
    for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
        const int team = stat.Tabellenplatz[static_cast<std::size_t>(k)];
        if (!existiert(liga, team))
            continue;
        const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
        if (t.Zurueckgezogen || t.Gestrichen)
            continue;
        const TeamBilanzEintrag& b = stat.TeamBilanz[static_cast<std::size_t>(team)];
        ++rang;
        // Ties are compared with the row printed above; withdrawn teams are never printed there.
        const std::string platz = vorher && gleich(*vorher, b) ? "   " : (rang < 10 ? " " : "") + std::to_string(rang) + ".";
        blatt.zeile("    " + platz + zahlen(liga, team, b));
        vorher = &b;
    }
    // Withdrawn teams are listed first and struck teams second. A team flagged both ways matches
    // only the first pass, so it appears once, as withdrawn.
    for (const bool zurueck : {true, false}) {
        for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
            const int team = stat.Tabellenplatz[static_cast<std::size_t>(k)];
            if (!existiert(liga, team))
                continue;
            const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
            const bool passt = zurueck ? t.Zurueckgezogen != 0 : (t.Gestrichen != 0 && t.Zurueckgezogen == 0);
            if (!passt)
                continue;
            std::string teilText = "       " + t.Name.text();
            // cut at 24 characters; names are single-byte in the record, but keep UTF-8 whole
            std::string gekuerzt;
            // n counts characters rather than bytes: bytes of the form 10xxxxxx continue a UTF-8
            // character and are not counted. The limit of 24 includes the seven leading blanks,
            // which leaves at most 17 characters of the name.
            std::size_t n = 0;
            for (std::size_t i = 0; i < teilText.size(); ++i) {
                const auto c = static_cast<unsigned char>(teilText[i]);
                if ((c & 0xC0) != 0x80 && ++n > 24)
                    break;
                gekuerzt += teilText[i];
            }
            blatt.zeile(auffuellen(gekuerzt, 31) + (zurueck ? "Zurückgezogen" : "Gestrichen"));
        }
    }
}

void textViererwertung(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, bool beste)
{
    const LigaDaten& liga = sitzung.liga();
    // The loop below reads places 1 to 4 of Tabellenplatz, which buildFourTeamTable is expected to
    // have filled with these four teams.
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
        if (existiert(liga, team))
            blatt.zeile("    " + zahlen(liga, team, stat.TeamBilanz[static_cast<std::size_t>(team)]));
    }
}

} // namespace brax
