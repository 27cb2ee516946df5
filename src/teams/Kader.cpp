/*
 * Keeps team rosters consistent in the league data. A roster is filled from place 1 without gaps,
 * so a used last place means the roster is full. Removing a place shifts the places below it up
 * and also drops the player from the team's active statistics lists. A player's own entry (Ersatz
 * 0 or 1) on one team supplies the position text shown by his entries on other teams. So every
 * move of such an entry is followed by ErsatzAktualisieren, which the arrows and the global sort
 * both call after reordering.
 */
#include "teams/Kader.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"

#include <utility>
#include <vector>

namespace brax {

bool kaderVoll(const TeamEintrag& team)
{
    // Relies on places being filled from 1 without gaps, so only the last place needs checking.
    return team.Kader[kKaderPlaetze].SpielerId != 0;
}

int kaderPlatzVon(const TeamEintrag& team, int spielerId)
{
    // An id of 0 never matches, so empty places are never reported as the place of player 0.
    for (int s = 1; s <= kKaderPlaetze; ++s)
        if (spielerId != 0 && team.Kader[s].SpielerId == spielerId)
            return s;
    return 0;
}

int anzahlTeams(const LigaDaten& liga)
{
    int n = 0;
    // Stops at the first team slot without a name, so a named slot after a gap is not counted.
    while (n < kTeams && !liga.Teams[n + 1].Name.leer())
        ++n;
    return n;
}

bool teamBenutzt(const LigaDaten& liga, int team)
{
    return team >= 1 && team <= kTeams && !liga.Teams[team].Name.leer();
}

KaderOrt stammPlatz(const LigaDaten& liga, int spielerId, int ausser)
{
    // Entries with Ersatz 2 or more are skipped, and the first qualifying team in slot order wins.
    for (int t = 1; t <= kTeams; ++t) {
        if (t == ausser)
            continue;
        const TeamEintrag& team = liga.Teams[t];
        for (int s = 1; s <= kKaderPlaetze; ++s)
            if (team.Kader[s].SpielerId == spielerId && team.Kader[s].Ersatz < 2)
                return {t, s};
    }
    return {};
}

std::string ersatzPosition(const LigaDaten& liga, int team, int platz)
{
    const KaderPlatz& k = liga.Teams[team].Kader[platz];
    if (k.Ersatz == 1)
        return k.Position.text();
    // Otherwise the text is the numeral of the team's TeamNr in the league's Nummerierung, a slash
    // and the place number, so place 7 ends in "/7".
    return teamNumeral(liga.Teams[team].TeamNr, liga.Nummerierung) + "/" + std::to_string(platz);
}

void EintragEntfernen(LigaDaten& liga, int team, int platz)
{
    TeamEintrag& t = liga.Teams[team];
    // The id is taken before the shift, because afterwards place platz holds the next player.
    const Byte id = t.Kader[platz].SpielerId;
    for (int s = platz; s < kKaderPlaetze; ++s)
        t.Kader[s] = t.Kader[s + 1];
    // After the shift the last place still holds its old entry, so it is emptied here.
    t.Kader[kKaderPlaetze].SpielerId = 0;
    t.Kader[kKaderPlaetze].Ersatz = 0;
    t.Kader[kKaderPlaetze].Position.leeren();
    if (id == 0)
        return;
    // Only lists 1..3 whose StatListeAktiv flag is 1 are changed. In each, the player's first
    // element is removed, the following elements move up and element 40 is reset.
    for (int l = 1; l <= 3; ++l) {
        if (t.StatListeAktiv[l] != 1)
            continue;
        auto& liste = t.StatListen[l];
        for (int e = 1; e <= 40; ++e) {
            if (liste[e].SpielerId != id)
                continue;
            for (int f = e; f < 40; ++f)
                liste[f] = liste[f + 1];
            liste[40] = {};
            break;
        }
    }
}

void ausAnderenKadernEntfernen(LigaDaten& liga, int team, int spielerId)
{
    for (int u = 1; u <= kTeams; ++u) {
        if (u == team)
            continue;
        // Repeats because a player can hold several places on one roster. Each removal shifts the
        // roster, so the search starts over.
        while (const int platz = kaderPlatzVon(liga.Teams[u], spielerId))
            EintragEntfernen(liga, u, platz);
    }
}

void ErsatzAktualisieren(LigaDaten& liga, int team, int platz)
{
    const KaderPlatz& quelle = liga.Teams[team].Kader[platz];
    // There is nothing to pass on from an empty place or from a substitute entry itself.
    if (quelle.SpielerId == 0 || quelle.Ersatz >= 2)
        return;
    const std::string position = ersatzPosition(liga, team, platz);
    for (int u = 1; u <= kTeams; ++u) {
        if (u == team)
            continue;
        // Every entry of the player on another team gets the text, whatever its Ersatz value.
        for (auto& k : liga.Teams[u].Kader)
            if (k.SpielerId == quelle.SpielerId)
                k.Position.setzen(position);
    }
}

namespace {

int tauschen(LigaDaten& liga, int team, int platz, int mit)
{
    auto& kader = liga.Teams[team].Kader;
    // Moving place 1 up (mit 0), moving the last place down, or swapping with an empty place
    // leaves the roster unchanged and returns the old place.
    if (platz < 1 || mit < 1 || platz > kKaderPlaetze || mit > kKaderPlaetze || kader[platz].SpielerId == 0
        || kader[mit].SpielerId == 0)
        return platz;
    std::swap(kader[platz], kader[mit]);
    // Both places moved, so both entries pass on their new position text; for substitute entries
    // ErsatzAktualisieren does nothing.
    ErsatzAktualisieren(liga, team, platz);
    ErsatzAktualisieren(liga, team, mit);
    return mit;
}

}  // namespace

int KaderNachOben(LigaDaten& liga, int team, int platz)
{
    return tauschen(liga, team, platz, platz - 1);
}

int KaderNachUnten(LigaDaten& liga, int team, int platz)
{
    return tauschen(liga, team, platz, platz + 1);
}

void KaderGlobalSortieren(Sitzung& sitzung, int team, const Feld<Byte, 40>& liste)
{
    sitzung.bearbeiten("Kader sortiert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        auto& kader = liga.Teams[team].Kader;
        std::vector<KaderPlatz> neu;
        std::vector<bool> genommen(kKaderPlaetze + 1, false);
        // Ids of 0, ids not on this roster and repeated ids are skipped; genommen marks the places
        // already taken.
        for (Byte id : liste) {
            const int s = id == 0 ? 0 : kaderPlatzVon(liga.Teams[team], id);
            if (s != 0 && !genommen[s]) {
                neu.push_back(kader[s]);
                genommen[s] = true;
            }
        }
        // A candidate list leaves out players not eligible in the fixture's half;
        // they keep their places behind the sorted ones instead of leaving the team.
        for (int s = 1; s <= kKaderPlaetze; ++s)
            if (kader[s].SpielerId != 0 && !genommen[s])
                neu.push_back(kader[s]);
        // Places beyond the collected entries are emptied. Every used place was collected, so the
        // number of players stays the same.
        for (int s = 1; s <= kKaderPlaetze; ++s) {
            if (s <= static_cast<int>(neu.size())) {
                kader[s] = neu[s - 1];
            } else {
                kader[s].SpielerId = 0;
                kader[s].Ersatz = 0;
                kader[s].Position.leeren();
            }
        }
        // Places changed, so each own entry refreshes the text shown by the player's entries on
        // other teams.
        for (int s = 1; s <= static_cast<int>(neu.size()); ++s)
            ErsatzAktualisieren(liga, team, s);
        sitzung.dialoge().information("Die Einstellung wurde global übernommen !");
    });
}

}  // namespace brax
