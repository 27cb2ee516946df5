/*
 * Counts, for one half, how many matches in a row each regular player has missed and how often
 * each roster slot has played as a substitute, and warns about them when a fixture is saved.
 * teamcheckZaehlen walks fixture numbers in the given order and, for each complete fixture, passes
 * the home side and then the away side to Zaehlung::seite. seite first adds one miss for every
 * regular roster player, then lets each singles and doubles player either reset his misses or
 * count an appearance, and finally records the date for players whose misses are now exactly 5.
 * Because the counts are in a row, the order of the fixtures decides the result. The Sitzung
 * overload supplies date order and the sizes of the league's system.
 */
#include "teams/Teamcheck.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "schedule/Datumsfolge.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <memory>

namespace brax {

namespace {

// A value the box cannot show becomes item 0: TeamsCheck[2] = 7 with hoechster 4 gives 0.
int boxIndex(Byte wert, int hoechster)
{
    return wert <= hoechster ? wert : 0;
}

// The league's system as activation would choose it, read without activating,
// so that the caller's active system stays as it is.
const SystemEintrag& ligaSystem(const Sitzung& sitzung)
{
    const int nr = sitzung.liga().SpielSystem;
    // Only a number 1..20 whose catalogue entry has a name is used; anything else falls back to
    // entry 1.
    if (nr >= 1 && nr <= 20 && !sitzung.katalog.Eintraege[static_cast<std::size_t>(nr)].Name.leer())
        return sitzung.katalog.Eintraege[static_cast<std::size_t>(nr)];
    return sitzung.katalog.Eintraege[1];
}

// The last roster slot of the team that holds the player, 0 if none.
int kaderPlatz(const TeamEintrag& team, int spielerId)
{
    // Searches from the last slot down, so if the player appears twice, the higher slot is
    // returned.
    for (int s = kKaderPlaetze; s >= 1; --s)
        if (team.Kader[static_cast<std::size_t>(s)].SpielerId == spielerId)
            return s;
    return 0;
}

void datumMerken(PassDatum& d, const PaarungEintrag& f)
{
    // Only the first fixture that reaches the count sets the date. A count that resets and reaches
    // 5 again keeps the earlier date.
    if (!d.gesetzt)
        d = {true, f.Datum.text()};
}

class Zaehlung {
public:
    Zaehlung(const LigaDaten& liga, TeamcheckZaehler& z)
        : liga_(liga)
        , z_(z)
    {
    }

    void seite(const PaarungEintrag& f, int t, const Feld<Byte, 6>& einzel, const Feld<Feld<Byte, 2>, 3>& doppel,
        int anzahlEinzel, int anzahlDoppel)
    {
        // Every regular player is counted as missing first. Those who played are reset to 0 below,
        // so only the absent ones end up one higher.
        for (const KaderPlatz& p : team(t).Kader)
            if (p.Ersatz == 0 && p.SpielerId != 0)
                ++z_.Fehlspiele[p.SpielerId];
        for (int j = 1; j <= anzahlEinzel; ++j)
            einzelSpieler(f, t, einzel[static_cast<std::size_t>(j)]);
        for (int d = 1; d <= anzahlDoppel; ++d)
            for (const Byte id : doppel[static_cast<std::size_t>(d)])
                doppelSpieler(f, t, id);
        for (const KaderPlatz& p : team(t).Kader)
            if (p.Ersatz == 0 && p.SpielerId != 0 && z_.Fehlspiele[p.SpielerId] == 5)
                datumMerken(z_.FuenftesFehlspiel[p.SpielerId], f);
    }

    // Must run before each fixture. The marks are kept per team and slot, and clearing them lets a
    // substitute count once per fixture.
    void markenLeeren() { gezaehlt_ = {}; }

private:
    const TeamEintrag& team(int t) const { return liga_.Teams[static_cast<std::size_t>(t)]; }

    void einzelSpieler(const PaarungEintrag& f, int t, Byte id)
    {
        // A player who is not on this team's roster neither counts nor resets anything.
        const int s = id == 0 ? 0 : kaderPlatz(team(t), id);
        if (s == 0)
            return;
        const SpielerEintrag& sp = liga_.Spieler[id];
        // In singles a JES or SES player always counts as an appearance, even on a regular slot;
        // otherwise the roster's Ersatz value decides, and 0 resets the misses.
        const int art = (sp.SES == 1 || sp.JES == 1) ? 1 : team(t).Kader[static_cast<std::size_t>(s)].Ersatz;
        if (art == 0)
            z_.Fehlspiele[id] = 0;
        else
            einsatz(f, t, s);
    }

    // In doubles only the roster entry decides: a JES or SES player of the
    // team's own places counts as a regular player there.
    void doppelSpieler(const PaarungEintrag& f, int t, Byte id)
    {
        const int s = id == 0 ? 0 : kaderPlatz(team(t), id);
        if (s == 0)
            return;
        // A substitute already counted in this fixture's singles or in an earlier pair is not
        // counted again.
        if (team(t).Kader[static_cast<std::size_t>(s)].Ersatz == 0)
            z_.Fehlspiele[id] = 0;
        else if (!gezaehlt_[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)])
            einsatz(f, t, s);
    }

    void einsatz(const PaarungEintrag& f, int t, int s)
    {
        const auto ti = static_cast<std::size_t>(t);
        const auto si = static_cast<std::size_t>(s);
        // Pre-increment, so the date is taken exactly at the fourth appearance.
        if (++z_.Einsaetze[ti][si] == 4)
            datumMerken(z_.ViertesSpiel[ti][si], f);
        gezaehlt_[ti][si] = true;
    }

    const LigaDaten& liga_;
    TeamcheckZaehler& z_;
    // Per team and roster slot: already counted in the current fixture.
    Feld<Feld<bool, 40>, 16> gezaehlt_{};
};

bool gueltigesTeam(int t)
{
    return t >= 1 && t <= kTeams;
}

std::string warnung(const LigaDaten& liga, int team, Byte spielerId)
{
    const SpielerEintrag& s = liga.Spieler[spielerId];
    // The initial is the first Windows-1252 character, so an umlaut stays whole.
    const std::string initial = cp1252NachUtf8(s.Vorname.roh().substr(0, 1));
    return "Achtung ! Bitte kontrollieren Sie den Teamcheck !\rSpieler " + initial + ". " + s.Nachname.text() + " ("
           + teamListenName(liga.Teams[static_cast<std::size_t>(team)], liga.Nummerierung) + ")";
}

}  // namespace

TeamcheckEinstellung TeamcheckEinstellung::lesen(const LigaDaten& liga)
{
    // Each box is read with its highest index: 1 for the half, 4 for the minimums.
    return {boxIndex(liga.TeamsCheck[1], 1), boxIndex(liga.TeamsCheck[2], 4), boxIndex(liga.TeamsCheck[3], 4)};
}

void TeamcheckEinstellung::schreiben(LigaDaten& liga) const
{
    liga.TeamsCheck[1] = static_cast<Flag>(runde);
    liga.TeamsCheck[2] = static_cast<Flag>(minStamm);
    liga.TeamsCheck[3] = static_cast<Flag>(minErsatz);
}

std::vector<int> fixturesInDateOrder(const Sitzung& sitzung, int half)
{
    return paarungenNachDatum(sitzung.liga(), half);
}

TeamcheckZaehler teamcheckZaehlen(
    const LigaDaten& liga, int half, const std::vector<int>& reihenfolge, int einzel, int doppel)
{
    TeamcheckZaehler z;
    // A half other than 1 or 2 gives all-zero counters.
    if (half < 1 || half > 2)
        return z;
    // Clamped to the sizes of the singles (6) and doubles (3) arrays of a fixture.
    einzel = std::clamp(einzel, 0, 6);
    doppel = std::clamp(doppel, 0, 3);
    Zaehlung zaehlung(liga, z);
    for (const int m : reihenfolge) {
        if (m < 1 || m > kPaarungen)
            continue;
        const PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
        // Skips fixtures with no home team, a nonzero status or a whole-match walkover; their
        // counts are unchanged.
        if (f.Heim == 0 || f.Status != 0 || f.Kampflos != 0)
            continue;
        zaehlung.markenLeeren();
        // An invalid team number skips only that side.
        if (gueltigesTeam(f.Heim))
            zaehlung.seite(f, f.Heim, f.EinzelHeim, f.DoppelHeim, einzel, doppel);
        if (gueltigesTeam(f.Gast))
            zaehlung.seite(f, f.Gast, f.EinzelGast, f.DoppelGast, einzel, doppel);
    }
    return z;
}

TeamcheckZaehler teamcheckZaehlen(Sitzung& sitzung, int half)
{
    // Uses the system without activating it, so the caller's active system stays as it is.
    const SystemEintrag& system = ligaSystem(sitzung);
    return teamcheckZaehlen(
        sitzung.liga(), half, fixturesInDateOrder(sitzung, half), system.AnzahlSpieler, system.AnzahlDoppel);
}

std::string teamcheckLabel(const LigaDaten& liga, int team)
{
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    return t.Name.text() + " " + (t.TeamNr > 1 ? teamNumeral(t.TeamNr, liga.Nummerierung) : std::string());
}

void teamcheckWarnungen(Sitzung& sitzung, int half, int nummer)
{
    if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen)
        return;
    const LigaDaten& liga = sitzung.liga();
    const PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
    if (f.Heim == 0)
        return;
    // The pass covers the whole half in date order, so the counts include every saved fixture, not
    // only those up to this one.
    const TeamcheckZaehler z = teamcheckZaehlen(sitzung, half);
    const Byte teams[] = {f.Heim, f.Gast};
    for (const Byte t : teams) {
        if (!gueltigesTeam(t))
            continue;
        // Reserve and walkover players get no missed-match warning. The equality check means a
        // player warns only while his count is exactly 5.
        for (const KaderPlatz& p : liga.Teams[t].Kader)
            if (p.SpielerId != 0 && !istKampflosSpieler(liga, p.SpielerId) && liga.Spieler[p.SpielerId].Reserve == 0
                && z.Fehlspiele[p.SpielerId] == 5)
                sitzung.dialoge().warnung(warnung(liga, t, p.SpielerId));
    }
    for (const Byte t : teams) {
        if (!gueltigesTeam(t))
            continue;
        // Substitute appearances warn only at exactly 6. Reserve players are not excluded here.
        for (std::size_t s = 1; s <= kKaderPlaetze; ++s) {
            const KaderPlatz& p = liga.Teams[t].Kader[s];
            if (p.SpielerId != 0 && !istKampflosSpieler(liga, p.SpielerId) && z.Einsaetze[t][s] == 6)
                sitzung.dialoge().warnung(warnung(liga, t, p.SpielerId));
        }
    }
}

}  // namespace brax
