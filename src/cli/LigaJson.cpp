/*
 * Builds the JSON summary of a loaded league with the Json writer. It writes the names and the
 * system first, then a list of named teams, the player count and statistics for each half. The
 * helpers write into the same writer in that order, and each one closes the lists it opens.
 */
#include "cli/LigaJson.h"

#include "cli/Json.h"
#include "core/LigaDaten.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

int kaderGroesse(const TeamEintrag& team)
{
    int n = 0;
    for (const auto& platz : team.Kader)
        n += platz.SpielerId != 0;
    return n;
}

void teams(Json& j, const LigaDaten& liga)
{
    j.schluessel("teams").listeAnfang();
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[t];
        // Teams without a short name are skipped, and the others keep their number t, so the
        // numbers in the list may have gaps.
        if (team.Name.leer())
            continue;
        j.objektAnfang()
            .feld("team", t)
            .feld("Name", team.Name.text())
            .feld("NameLang", team.NameLang.text())
            .feld("TeamNr", int{team.TeamNr})
            .feld("Kader", kaderGroesse(team))
            .objektEnde();
    }
    j.listeEnde();
}

void halbserien(Json& j, const LigaDaten& liga)
{
    j.schluessel("halves").listeAnfang();
    for (int h = 1; h <= 2; ++h) {
        int benutzt = 0;
        int status[6] = {};
        for (const auto& p : liga.Paarungen[h])
            if (p.Heim != 0) {
                ++benutzt;
                if (p.Status <= 5)
                    ++status[p.Status];
            }
        j.objektAnfang().feld("half", h).feld("fixtures", benutzt).schluessel("Status").objektAnfang();
        for (int s = 0; s <= 5; ++s)
            j.feld(std::to_string(s), status[s]);
        j.objektEnde().objektEnde();
    }
    j.listeEnde();
}

}  // namespace

std::string ligaInfoJson(const LigaDaten& liga, const SystemKatalog& katalog)
{
    int spieler = 0;
    for (const auto& s : liga.Spieler)
        spieler += !s.Nachname.leer();
    std::string systemName;
    // Only system numbers 1 to 20 are looked up in the catalogue. Outside that range, or with an
    // unnamed entry, SpielSystemName stays empty.
    if (liga.SpielSystem >= 1 && liga.SpielSystem <= 20) {
        const SystemEintrag& e = katalog.Eintraege[liga.SpielSystem];
        if (!e.Name.leer())
            systemName = e.Name.text() + " (" + e.Kurzform.text() + ")";
    }
    Json j;
    j.objektAnfang()
        .feld("Kurzname", liga.Kurzname.text())
        .feld("Saison", liga.Saison)
        .feld("Liga", liga.Liga.text())
        .feld("Region", liga.Region.text())
        .feld("SpielSystem", int{liga.SpielSystem})
        .feld("SpielSystemName", systemName)
        .feld("SystemVariabel", liga.SystemVariabel == 1);
    teams(j, liga);
    j.feld("players", spieler);
    halbserien(j, liga);
    j.objektEnde();
    return j.text();
}

}  // namespace brax
