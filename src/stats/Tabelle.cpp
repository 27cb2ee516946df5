/*
 * Builds league tables into TeamBilanz, Tabellenplatz and TabellenAnzahl. buildLeagueTable clears
 * them, activates the league's system, books every counting fixture of the half up to the date
 * limit through tallyMatch, which scores each side by the league's points scheme, and then sorts.
 * buildFourTeamTable books only matches among four given teams, while besteVier and letzteVier
 * build the season table and pick its first or last four eligible teams.
 */
#include "stats/Statistik.h"

#include "core/Kampflos.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

struct PunkteSchema {
    int sieg;
    int unentschieden;
    int niederlage;
    bool bundessystem;  // 3-4 / 2 / 0-1 by the margin of games
};

// Example: Punkte 3 gives 3 for a win, 2 for a draw and 1 for a loss; Punkte 4 scores by the
// margin of games instead.
PunkteSchema punkteSchema(int punkte)
{
    switch (punkte) {
    case 2: return {3, 1, 0, false};
    case 3: return {3, 2, 1, false};
    case 4: return {3, 2, 0, true};
    default: return {2, 1, 0, false};  // 1, and whatever an odd file holds
    }
}

bool istTeam(int t)
{
    return t >= 1 && t <= kTeams;
}

// Complete and header results count, whole-match walkovers whatever the status.
bool zaehlt(const PaarungEintrag& p)
{
    // Status 0 is a complete result and 5 a header result; entries with home team 0 are never
    // counted.
    return p.Heim != 0 && (p.Status == 0 || p.Status == 5 || ganzKampflos(p));
}

bool nichtNachGrenze(const PaarungEintrag& p, const std::optional<Datum>& grenze)
{
    if (!grenze)
        return true;
    const auto datum = Datum::lesen(p.Datum.roh());
    if (!datum)
        return true;  // no (readable) date: always counted
    // Inclusive: a fixture on the limit day still counts.
    return datum->nurTag().tage <= grenze->nurTag().tage;
}

// n is KampflosPunkte; each awarded game also counts 3 sets. Example: with n 9 the winner gets 9
// games, 27 sets and 2 or 4 points, depending on the scheme.
void bucheKampflos(TeamBilanzEintrag& b, bool gegenDiesesTeam, const PunkteSchema& s, int n)
{
    if (gegenDiesesTeam) {
        b.SpieleVerloren += n;
        b.Niederlagen += 1;
        b.MinusPunkte += s.bundessystem ? 4 : 2;
        b.SaetzeVerloren += 3 * n;
    } else {
        b.SpieleGewonnen += n;
        b.Siege += 1;
        b.PlusPunkte += s.bundessystem ? 4 : s.sieg;
        b.SaetzeGewonnen += 3 * n;
    }
}

void bucheErgebnis(TeamBilanzEintrag& b, int m, int o, const PunkteSchema& s)
{
    // Example under the margin scheme: 9:3 (margin 6) gives 4:0 points, 8:5 gives 3:1; a draw adds
    // its points to both sides.
    if (m > o) {
        b.Siege += 1;
        if (!s.bundessystem) {
            b.PlusPunkte += s.sieg;
        } else if (m - o >= 6) {
            b.PlusPunkte += 4;
        } else {
            b.PlusPunkte += 3;
            b.MinusPunkte += 1;
        }
    } else if (m == o) {
        b.Unentschieden += 1;
        b.PlusPunkte += s.unentschieden;
        b.MinusPunkte += s.unentschieden;
    } else {
        b.Niederlagen += 1;
        if (!s.bundessystem) {
            b.PlusPunkte += s.niederlage;
            b.MinusPunkte += 2;
        } else if (o - m >= 6) {
            b.MinusPunkte += 4;
        } else {
            b.MinusPunkte += 3;
            b.PlusPunkte += 1;
        }
    }
}

// One side of a fixture, seen from that team.
void bucheSeite(TeamBilanzEintrag& b, const PaarungEintrag& p, bool heim, const PunkteSchema& s, int n)
{
    b.Spiele += 1;
    if (ganzKampflos(p)) {
        bucheKampflos(b, kampflosVerloren(p, heim), s, n);
        return;
    }
    const int m = heim ? p.PunkteHeim : p.PunkteGast;
    const int o = heim ? p.PunkteGast : p.PunkteHeim;
    b.SpieleGewonnen += m;
    b.SpieleVerloren += o;
    if (p.Status != 5) {  // a header result carries no sets
        const Satzsummen saetze = satzSummen(p);
        b.SaetzeGewonnen += heim ? saetze.heim : saetze.gast;
        b.SaetzeVerloren += heim ? saetze.gast : saetze.heim;
    }
    bucheErgebnis(b, m, o, s);
}

bool istImTabellenlauf(const TeamEintrag& t)
{
    return t.Zurueckgezogen != 1 && t.Gestrichen != 1;
}

}  // namespace

void Statistik::tallyMatch(int homeTeam, int guestTeam, int half, Spielort ort, int fixture)
{
    const PaarungEintrag& p = sitzung_.liga().Paarungen[half][fixture];
    const PunkteSchema schema = punkteSchema(sitzung_.liga().Punkte);
    // The walkover game count comes from the system activated in the session, so a build must
    // activate it first, as buildLeagueTable does.
    const int n = sitzung_.aktiv.KampflosPunkte;
    // Heim books only the home side, Auswaerts only the guest side, Alle both.
    if (ort != Spielort::Auswaerts && istTeam(homeTeam))
        bucheSeite(TeamBilanz[homeTeam], p, true, schema, n);
    if (ort != Spielort::Heim && istTeam(guestTeam))
        bucheSeite(TeamBilanz[guestTeam], p, false, schema, n);
}

void Statistik::buildLeagueTable(Halbserie half, Spielort ort, std::optional<Datum> dateLimit)
{
    const LigaDaten& liga = sitzung_.liga();
    tabelleLeeren();
    ligaSystemAktivieren();
    const int von = half == Halbserie::Rueckrunde ? 2 : 1;
    const int bis = half == Halbserie::Hinrunde ? 1 : 2;
    for (int h = von; h <= bis; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[h][m];
            if (zaehlt(p) && nichtNachGrenze(p, dateLimit))
                tallyMatch(p.Heim, p.Gast, h, ort, m);
        }
    tabelleSortieren();
}

void Statistik::buildLeagueTable(Halbserie half, Spielort ort, std::string_view dateLimitText)
{
    buildLeagueTable(half, ort, Datum::lesen(dateLimitText));
}

void Statistik::buildFourTeamTable(const std::array<int, 4>& teams)
{
    const LigaDaten& liga = sitzung_.liga();
    tabelleLeeren();
    ligaSystemAktivieren();
    const auto dabei = [&](int t) {
        return istTeam(t) && liga.Teams[t].Zurueckgezogen != 1
               && std::find(teams.begin(), teams.end(), t) != teams.end();
    };
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[h][m];
            if (zaehlt(p) && dabei(p.Heim) && dabei(p.Gast))
                tallyMatch(p.Heim, p.Gast, h, Spielort::Alle, m);
        }
    // No sorting: places follow the given order, invalid ids are skipped and places start at 1.
    for (int t : teams)
        if (istTeam(t))
            Tabellenplatz[++TabellenAnzahl] = t;
}

std::array<int, 4> Statistik::besteVier()
{
    buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    std::array<int, 4> vier{};
    std::size_t n = 0;
    for (int platz = 1; platz <= TabellenAnzahl && n < vier.size(); ++platz) {
        const int t = Tabellenplatz[platz];
        if (istImTabellenlauf(sitzung_.liga().Teams[t]))
            vier[n++] = t;
    }
    return vier;
}

std::array<int, 4> Statistik::letzteVier()
{
    buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    std::array<int, 4> vonUnten{};
    std::size_t n = 0;
    // Collected from the bottom, then reversed into table order. Example: eligible teams at places
    // 7..10 of 10 are gathered 10, 9, 8, 7 and returned 7, 8, 9, 10; with fewer than four the rest
    // stays 0.
    for (int platz = TabellenAnzahl; platz >= 1 && n < vonUnten.size(); --platz) {
        const int t = Tabellenplatz[platz];
        if (istImTabellenlauf(sitzung_.liga().Teams[t]))
            vonUnten[n++] = t;
    }
    std::array<int, 4> vier{};
    for (std::size_t i = 0; i < n; ++i)
        vier[i] = vonUnten[n - 1 - i];
    return vier;
}

}  // namespace brax
