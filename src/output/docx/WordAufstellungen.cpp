/*
 * Writes the line-up document: a two-column table with the named teams paired side by side, each
 * pair having a shaded bold row of names above a row of players. A team's players come from its
 * roster or from the StatListen of Hinrunde or Rückrunde, kept only when they can be shown. Its
 * blocked players follow after them.
 */
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/docx/WordSchreiber.h"

namespace brax {

namespace {

bool zeigbar(const LigaDaten& liga, int id)
{
    // The id must be a valid player index with a surname and must not be the kampflos player.
    return id >= 1 && id <= kSpieler && !liga.Spieler[static_cast<std::size_t>(id)].Nachname.leer()
           && !istKampflosSpieler(liga, id);
}

// The place number of a regular player, the position text of a substitute.
std::string position(const TeamEintrag& team, int platz)
{
    const KaderPlatz& k = team.Kader[static_cast<std::size_t>(platz)];
    // A regular player (Ersatz 0), or a substitute without position text, shows the place number.
    return k.Ersatz == 0 || k.Position.leer() ? std::to_string(platz) : k.Position.text();
}

int letzterPlatz(const TeamEintrag& team, int id)
{
    // The search runs from the last place backwards, so a player listed twice gets the higher
    // place.
    for (int platz = kKaderPlaetze; platz >= 1; --platz)
        if (team.Kader[static_cast<std::size_t>(platz)].SpielerId == id)
            return platz;
    return 0;
}

// Roster places of the list (0 roster, 1 Hinrunde, 2 Rückrunde); empty when none is kept.
std::vector<int> plaetze(const LigaDaten& liga, const TeamEintrag& team, int liste)
{
    std::vector<int> p;
    if (liste == 0) {
        for (int platz = 1; platz <= kKaderPlaetze; ++platz)
            if (zeigbar(liga, team.Kader[static_cast<std::size_t>(platz)].SpielerId))
                p.push_back(platz);
        return p;
    }
    // liste 1 reads StatListen[2] and liste 2 reads StatListen[3]. An inactive list returns empty,
    // which spalte shows as "Keine Aufstellung hinterlegt".
    const auto l = static_cast<std::size_t>(liste + 1);
    if (team.StatListeAktiv[l] == 0)
        return p;
    for (const StatListenEintrag& e : team.StatListen[l]) {
        // Only ticked, showable players who also hold a roster place are kept, in the list's
        // order; a ticked player absent from Kader gives 0 and is left out.
        const int platz = e.Angehakt != 0 && zeigbar(liga, e.SpielerId) ? letzterPlatz(team, e.SpielerId) : 0;
        if (platz != 0)
            p.push_back(platz);
    }
    return p;
}

// One team's cell: its line-up, one player a line, then its blocked players.
std::string spalte(const LigaDaten& liga, int t, int liste)
{
    const TeamEintrag& team = liga.Teams[static_cast<std::size_t>(t)];
    std::string text;
    // Lines are joined with "\n", which the table cell turns into line breaks.
    auto zeile = [&](const std::string& z) { text += (text.empty() ? "" : "\n") + z; };
    for (const int platz : plaetze(liga, team, liste))
        zeile(position(team, platz) + ". " + spielerName(liga, team.Kader[static_cast<std::size_t>(platz)].SpielerId));
    if (text.empty())
        zeile("Keine Aufstellung hinterlegt");
    // Blocked players 1 to 10, each followed by its number in parentheses when one is set: "SPV
    // Name (12)".
    for (std::size_t i = 1; i <= 10; ++i)
        if (!team.Sperrliste[i].leer())
            zeile("SPV " + team.Sperrliste[i].text()
                  + (team.SperrlisteNr[i].leer() ? "" : " (" + team.SperrlisteNr[i].text() + ")"));
    return text;
}

}  // namespace

void wordAufstellungen(WordKontext& k, int liste)
{
    // teile is indexed by liste, so only 0, 1 and 2 are valid.
    static const char* const teile[] = {"", " (Hinrunde)", " (Rückrunde)"};
    const LigaDaten& liga = k.liga();
    wordTitel(k.doc, std::string("Mannschaftsaufstellungen") + teile[liste]);
    k.doc.absatz();
    std::vector<int> teams;
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.Teams[static_cast<std::size_t>(t)].Name.leer())
            teams.push_back(t);
    if (teams.empty())
        return;
    // two teams side by side: a name row and a line-up row per pair
    DocxTabelle& tab = k.doc.tabelle(1, 2);
    tab.breite(1, 240);
    tab.breite(2, 240);
    for (std::size_t i = 0; i < teams.size(); i += 2) {
        // The first pair uses the table's initial row 1; later pairs add a name row, then a player
        // row. Five teams fill rows 1–2, 3–4 and 5–6, and the last pair has only column 1 filled.
        const int namen = i == 0 ? 1 : tab.zeileAnfuegen();
        const int spieler = tab.zeileAnfuegen();
        for (std::size_t s = 0; s < 2 && i + s < teams.size(); ++s) {
            const int spalteNr = static_cast<int>(s + 1);
            tab.text(namen, spalteNr, wordTeamName(liga, teams[i + s]));
            tab.text(spieler, spalteNr, spalte(liga, teams[i + s], liste));
        }
        tab.zeileFett(namen);
        // Both cells of a name row are shaded even when the second team is missing.
        for (int s = 1; s <= 2; ++s)
            tab.schattieren(namen, s, "D9D9D9");
    }
    k.doc.absatz();
}

}  // namespace brax
