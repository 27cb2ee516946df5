/*
 * Texts for claiming the rescheduling fee by letter: which teams of the fixture are exempt, and
 * the amount to claim.
 */
#include "results/SpieldatenGebuehr.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"

namespace brax {

std::string gebuehrBefreitHinweis(const LigaDaten& liga, const PaarungEintrag& paarung)
{
    std::string zeilen;
    for (const int team : {int{paarung.Heim}, int{paarung.Gast}}) {
        // Team numbers outside 1..kTeams, such as an empty slot, are skipped; lines are separated
        // by CR.
        if (team < 1 || team > kTeams || liga.Teams[team].VerlegBefreit == 0)
            continue;
        const TeamEintrag& t = liga.Teams[team];
        zeilen += "- " + t.Name.text() + " " + teamNumeral(t.TeamNr, liga.Nummerierung) + "\r";
    }
    return zeilen.empty() ? std::string() : "Achtung ! Folgende Teams sind von der Gebühr befreit :\r\r" + zeilen;
}

std::string gebuehrBetrag(const LigaDaten& liga)
{
    return liga.Gebuehr.leer() ? std::string("10,00") : liga.Gebuehr.text();
}

}  // namespace brax
