/*
 * Writes line-ups as text, taking the named teams in pairs. paar prints both names, then merges
 * the two columns line by line, padding the left one to 40 characters. spalte builds each column
 * from plaetze: the whole roster for liste 1, or the team's kept list mapped back to roster
 * places, followed by up to ten SPV lines. An empty column shows the "Keine Aufstellung
 * hinterlegt" placeholder.
 */
#include "output/text/TextAufstellungen.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/text/TextBilanzen.h"

#include <algorithm>
#include <vector>

namespace brax {

namespace {

constexpr std::size_t kBreite = 40;
// The left placeholder fills its own column; the right one begins indented.
constexpr const char* kKeineLinks = "     Keine Aufstellung hinterlegt       ";
constexpr const char* kKeineRechts = "        Keine Aufstellung hinterlegt";

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

bool zeigbar(const LigaDaten& liga, int id)
{
    // A player shows only with an id in range, a surname set and not being the walkover player.
    return id >= 1 && id <= kSpieler && !liga.Spieler[idx(id)].Nachname.leer() && !istKampflosSpieler(liga, id);
}

// The last roster place holding the player, 0 if none.
int letzterPlatz(const TeamEintrag& team, int id)
{
    // Searching from the end means a player held on two places yields the later one.
    for (int platz = kKaderPlaetze; platz >= 1; --platz)
        if (team.Kader[idx(platz)].SpielerId == id)
            return platz;
    return 0;
}

// Roster places in the order of the requested list; empty when none is kept.
std::vector<int> plaetze(const LigaDaten& liga, const TeamEintrag& team, int liste)
{
    std::vector<int> p;
    if (liste == 1) {
        for (int platz = 1; platz <= kKaderPlaetze; ++platz)
            if (zeigbar(liga, team.Kader[idx(platz)].SpielerId))
                p.push_back(platz);
        return p;
    }
    // A list switched off yields no places, so spalte falls back to the placeholder.
    if (team.StatListeAktiv[idx(liste)] == 0)
        return p;
    // Here the order follows the stored list, not the roster.
    for (const StatListenEintrag& e : team.StatListen[idx(liste)]) {
        // hidden players and stale entries of players no longer on the roster stay out
        const int platz = e.Angehakt != 0 && zeigbar(liga, e.SpielerId) ? letzterPlatz(team, e.SpielerId) : 0;
        if (platz != 0)
            p.push_back(platz);
    }
    return p;
}

// The lines of one team's column, each within 40 characters.
std::vector<std::string> spalte(const LigaDaten& liga, int t, int liste, bool links)
{
    const TeamEintrag& team = liga.Teams[idx(t)];
    std::vector<std::string> zeilen;
    for (const int platz : plaetze(liga, team, liste)) {
        // The position right-aligned in 6 plus two blanks is 8 characters, so the name gets 40 - 1
        // - 8 = 31 and at least one blank stays before the right column.
        const std::string vorne = rechtsBuendig(kaderPosition(team, platz), 6) + "  ";
        zeilen.push_back(
            vorne + spielerNameIn(liga, team.Kader[idx(platz)].SpielerId, kBreite - 1 - zeichenZahl(vorne)));
    }
    if (zeilen.empty())
        zeilen.emplace_back(links ? kKeineLinks : kKeineRechts);
    // Blocked entries are read at indices 1 to 10; index 0 is not used.
    for (std::size_t i = 1; i <= 10; ++i) {
        if (team.Sperrliste[i].leer())
            continue;
        std::string z = "   SPV " + team.Sperrliste[i].text();
        if (!team.SperrlisteNr[i].leer())
            z += " (" + team.SperrlisteNr[i].text() + ")";
        // Capped at 39 characters, like the player lines.
        zeilen.push_back(abschneiden(z, kBreite - 1));
    }
    return zeilen;
}

void paar(TextBlatt& blatt, const LigaDaten& liga, int links, int rechts, int liste)
{
    std::string namen = textTeamName(liga, links);
    bisSpalte(namen, kBreite);
    blatt.schrift("Courier New", 10, true);
    blatt.leer();
    blatt.zeile(namen + (rechts != 0 ? textTeamName(liga, rechts) : std::string{}));
    blatt.schrift("Courier New", 10);
    const std::vector<std::string> a = spalte(liga, links, liste, true);
    const std::vector<std::string> b = rechts != 0 ? spalte(liga, rechts, liste, false) : std::vector<std::string>{};
    // Loops to the longer column. A row with only a left part is written unpadded; a missing left
    // part becomes 40 blanks before the right one.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        std::string z = i < a.size() ? a[i] : std::string{};
        if (i < b.size())
            z = auffuellen(z, kBreite) + b[i];
        blatt.zeile(z);
    }
}

}  // namespace

void textAufstellungen(TextBlatt& blatt, const Sitzung& sitzung, int liste)
{
    const LigaDaten& liga = sitzung.liga();
    ligaKopf(blatt, liga);
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile("Mannschaftsaufstellungen");
    std::vector<int> teams;
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.Teams[idx(t)].Name.leer())
            teams.push_back(t);
    // With an odd count the last team stands alone, passed with rechts = 0.
    for (std::size_t i = 0; i < teams.size(); i += 2)
        paar(blatt, liga, teams[i], i + 1 < teams.size() ? teams[i + 1] : 0, liste);
}

}  // namespace brax
