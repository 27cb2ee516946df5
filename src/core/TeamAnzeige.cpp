/*
 * Formats team numerals, team and player labels and the season text from the league record for
 * screens and lists.
 */
#include "core/TeamAnzeige.h"

#include "core/LigaDaten.h"

namespace brax {

std::string teamNumeral(int teamNr, int nummerierung)
{
    static constexpr const char* roemisch[]
        = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV"};
    if (teamNr < 1 || teamNr > 15)
        return {};
    // Any style other than 1 gives the roman form; the table index is teamNr - 1, so team 1 is
    // "I".
    return nummerierung == 1 ? std::to_string(teamNr) : roemisch[teamNr - 1];
}

std::string teamListenName(const TeamEintrag& team, int nummerierung)
{
    // A team number of at most 1 shows the bare name; team 2 of "Adler" in roman style reads
    // "Adler (II)".
    if (team.TeamNr <= 1)
        return team.Name.text();
    return team.Name.text() + " (" + teamNumeral(team.TeamNr, nummerierung) + ")";
}

std::string spielerName(const LigaDaten& liga, int spielerId)
{
    // An id outside 1..kSpieler gives an empty label instead of indexing past the player table.
    if (spielerId < 1 || spielerId > kSpieler)
        return {};
    const SpielerEintrag& s = liga.Spieler[spielerId];
    if (liga.NachnameZuerst == 1)
        return s.Nachname.text() + ", " + s.Vorname.text();
    return s.Vorname.text() + " " + s.Nachname.text();
}

std::string saisonText(const LigaDaten& liga)
{
    // The following year is computed in long long, so adding one cannot overflow.
    return std::to_string(liga.Saison) + "/" + std::to_string(static_cast<long long>(liga.Saison) + 1);
}

}  // namespace brax
