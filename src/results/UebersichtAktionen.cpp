/*
 * Carries out the fixture overview's actions on league data. Opening repairs invalid data and
 * reclassifies both halves. A click first looks for a withdrawn or struck team and may delete all
 * of that team's fixtures in the half. Each editor field writes one value in its own bearbeiten
 * edit, named after the field, the half and the slot. PaarungTeamAendern replaces one side and
 * throws away the played result through ergebnisVerwerfen.
 */
#include "results/UebersichtAktionen.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Zuruecksetzen.h"
#include "results/Status.h"
#include "schedule/Paarungsliste.h"
#include "teams/Kader.h"

namespace brax {

namespace {

bool ausgeschieden(const LigaDaten& liga, int team)
{
    // Team numbers outside 1..kTeams, such as 0 for an empty side, never count as withdrawn.
    if (team < 1 || team > kTeams)
        return false;
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    return t.Zurueckgezogen != 0 || t.Gestrichen != 0;
}

std::string paarungsName(std::string_view was, int half, int nummer)
{
    return std::string(was) + " " + std::string(rundenName(half)) + " Nr. " + std::to_string(nummer);
}

// Another pairing: what was played no longer belongs to it. Points and sets
// stay; the status keeps them out of every count.
void ergebnisVerwerfen(PaarungEintrag& p)
{
    // PunkteHeim, PunkteGast and the set totals are not touched here; only the status marks them
    // as no result.
    p.Status = OhneErgebnis;
    p.KandidatenHeim = {};
    p.KandidatenGast = {};
    p.EinzelHeim = {};
    p.EinzelGast = {};
    p.DoppelHeim = {};
    p.DoppelGast = {};
    p.Ergebnis = {};
    p.Kampflos = 0;
    p.DoppelKampflos = 0;
}

}  // namespace

void uebersichtOeffnen(Sitzung& sitzung)
{
    // The repair runs before classification, so the date-window check sees the repaired dates.
    ungueltigeDatenReparieren(sitzung);
    for (int half = 1; half <= 2; ++half)
        classifyAllFixtures(sitzung, half);
}

int ausgeschiedenesTeam(const LigaDaten& liga, int half, int nummer)
{
    const PaarungEintrag& p = paarung(liga, half, nummer);
    // A free slot gives 0. The home team is checked before the guest, so when both left, the home
    // team is reported.
    if (p.Heim == 0)
        return 0;
    if (ausgeschieden(liga, p.Heim))
        return p.Heim;
    return ausgeschieden(liga, p.Gast) ? p.Gast : 0;
}

void TeamPaarungenLoeschen(Sitzung& sitzung, int half, int team)
{
    const std::string name
        = "Spiele von "
          + teamListenName(sitzung.liga().Teams[static_cast<std::size_t>(team)], sitzung.liga().Nummerierung)
          + " gelöscht";
    sitzung.bearbeiten(name, Aenderung{Ligateil::Paarungen, 0, 0, half}, [&](LigaDaten& liga) {
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = paarung(liga, half, m);
            // A fixture is deleted when the team plays on either side; PaarungLoeschen gets the
            // session and runs inside this edit.
            if (p.Heim != 0 && (p.Heim == team || p.Gast == team))
                PaarungLoeschen(sitzung, half, m);
        }
    });
}

bool PaarungAusListeOeffnen(Sitzung& sitzung, int half, int nummer)
{
    const int team = ausgeschiedenesTeam(sitzung.liga(), half, nummer);
    if (team == 0)
        return true;
    const std::string frage
        = "Der Verein " + sitzung.liga().Teams[static_cast<std::size_t>(team)].Name.text()
          + " wurde vom Spielberieb zurückgezogen.\rSollen alle Spiele des Vereins gelöscht werden ?";
    // "No" keeps the normal path and the match screen opens. "Yes" deletes the fixtures and
    // returns false, so the screen stays closed.
    if (!sitzung.dialoge().frageJaNein(frage))
        return true;
    TeamPaarungenLoeschen(sitzung, half, team);
    return false;
}

void SpielNrAendern(Sitzung& sitzung, int half, int nummer, std::string_view text)
{
    sitzung.bearbeiten(paarungsName("Spielnummer", half, nummer), Aenderung::fuerPaarung(half, nummer),
        [&](LigaDaten& liga) { paarung(liga, half, nummer).SpielNr.setzen(text); });
}

void PaarungDatumAendern(Sitzung& sitzung, int half, int nummer, Datum datum)
{
    sitzung.bearbeiten(paarungsName("Datum", half, nummer), Aenderung::fuerPaarung(half, nummer),
        [&](LigaDaten& liga) { paarung(liga, half, nummer).Datum.setzen(datum.text()); });
}

void PaarungZeitAendern(Sitzung& sitzung, int half, int nummer, std::string_view zeit)
{
    sitzung.bearbeiten(paarungsName("Uhrzeit", half, nummer), Aenderung::fuerPaarung(half, nummer),
        [&](LigaDaten& liga) { paarung(liga, half, nummer).Zeit.setzen(zeit); });
}

bool PaarungTeamAendern(Sitzung& sitzung, int half, int nummer, bool heim, int team)
{
    const PaarungEintrag& p = paarung(sitzung.liga(), half, nummer);
    // Rejected: a free slot, an unused team, the side's current team, and the other side's team,
    // which would pair a team with itself.
    if (p.Heim == 0 || !teamBenutzt(sitzung.liga(), team) || team == (heim ? p.Heim : p.Gast)
        || team == (heim ? p.Gast : p.Heim))
        return false;
    // A fixture whose date is out of range counts as having no result, so it is changed without
    // asking; Cancel returns false.
    const bool ohneErgebnis = p.Status == OhneErgebnis || p.Status == DatumAusserhalb;
    if (!ohneErgebnis && !sitzung.dialoge().frageOkAbbrechen("Achtung ! Das Spielergebnis wird gelöscht !"))
        return false;
    return sitzung.bearbeiten(paarungsName(heim ? "Heimteam" : "Gastteam", half, nummer),
        Aenderung::fuerPaarung(half, nummer), [&](LigaDaten& liga) {
            PaarungEintrag& q = paarung(liga, half, nummer);
            (heim ? q.Heim : q.Gast) = static_cast<Byte>(team);
            ergebnisVerwerfen(q);
            return true;
        });
}

std::vector<std::pair<int, std::string>> teamAuswahl(const LigaDaten& liga)
{
    std::vector<std::pair<int, std::string>> teams;
    // Only slots that pass teamBenutzt are offered, in ascending slot order.
    for (int t = 1; t <= kTeams; ++t)
        if (teamBenutzt(liga, t))
            teams.emplace_back(t, teamListenName(liga.Teams[static_cast<std::size_t>(t)], liga.Nummerierung));
    return teams;
}

}  // namespace brax
