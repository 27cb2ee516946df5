/*
 * Keeps a team's block list of at most ten entries, held gap-free in slots 1..10 with name and
 * "Team/Nr" text side by side. sperrlistenZeilen stops at the first empty name,
 * SperrlisteHinzufuegen fills the first empty slot and SperrlisteLoeschen moves the later slots
 * up. Both edits run inside sitzung.bearbeiten and return false when refused.
 */
#include "teams/Sperrliste.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"

namespace brax {

std::vector<std::string> sperrlistenZeilen(const LigaDaten& liga, int team)
{
    std::vector<std::string> zeilen;
    const TeamEintrag& t = liga.Teams[team];
    // Reading stops at the first empty name, which relies on the list having no gaps; deleting
    // keeps that rule.
    for (int i = 1; i <= 10 && !t.Sperrliste[i].leer(); ++i) {
        std::string zeile = t.Sperrliste[i].text();
        if (!t.SperrlisteNr[i].leer())
            zeile += " (" + t.SperrlisteNr[i].text() + ")";
        zeilen.push_back(zeile);
    }
    return zeilen;
}

bool SperrlisteHinzufuegen(Sitzung& sitzung, int team, const std::string& name, const std::string& teamNr)
{
    return sitzung.bearbeiten("Spieler gesperrt", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        TeamEintrag& t = liga.Teams[team];
        // The empty-name check runs inside the edit, so the message comes from the edit and
        // nothing is stored.
        if (name.empty()) {
            sitzung.dialoge().fehler("Bitte geben Sie einen Namen an !");
            return false;
        }
        // With all ten slots taken the loop ends without storing and the second message follows.
        for (int i = 1; i <= 10; ++i)
            if (t.Sperrliste[i].leer()) {
                t.Sperrliste[i].setzen(name);
                t.SperrlisteNr[i].setzen(teamNr);
                return true;
            }
        sitzung.dialoge().fehler("Es konnte kein Spieler aufgenommen werden !");
        return false;
    });
}

bool SperrlisteLoeschen(Sitzung& sitzung, int team, int eintrag)
{
    return sitzung.bearbeiten("Sperre aufgehoben", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        TeamEintrag& t = liga.Teams[team];
        if (eintrag < 1 || eintrag > 10 || t.Sperrliste[eintrag].leer())
            return false;
        if (!sitzung.dialoge().frageJaNein("Den Spieler \"" + t.Sperrliste[eintrag].text() + "\" wirklich löschen ?"))
            return false;
        // Deleting entry 3 of 5 moves 4 to 3 and 5 to 4; slot 10 is cleared afterwards so the last
        // entry is not left twice.
        for (int i = eintrag; i < 10; ++i) {
            t.Sperrliste[i] = t.Sperrliste[i + 1];
            t.SperrlisteNr[i] = t.SperrlisteNr[i + 1];
        }
        t.Sperrliste[10].leeren();
        t.SperrlisteNr[10].leeren();
        return true;
    });
}

}  // namespace brax
