/*
 * Counts singles appearances, wins and losses per player and balance group, and walkover games per
 * team and group, from the fixtures of a half into SpielerBilanz and TeamKampflos.
 * buildPlayerBalances clears those arrays, gathers the walkover pseudo-player and
 * foreign-substitute flags once in SpielerInfo, then loads each fixture's own system values into
 * the AktivesSystem that BilanzLauf reads by reference and lets BilanzLauf book each side that
 * passes the filter. teamPlayerBalance books one player's singles for one team into
 * SpielerTeamBilanz, in the league's system values.
 */
#include "stats/Statistik.h"

#include "core/Ergebniscodes.h"
#include "core/Kampflos.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace brax {

namespace {

constexpr int kPositionen = 6;
// Cap on the order slots walked, both for played games and for walkover points.
constexpr int kMaxSpiele = 20;
// ExtraQuotient value that makes spielBuchen also count results per opponent position.
constexpr int kNiedersachsen = 11;

bool istSpieler(int id)
{
    return id >= 1 && id <= kSpieler;
}
bool istTeam(int t)
{
    return t >= 1 && t <= kTeams;
}
bool istPosition(int code)
{
    return code >= 1 && code <= kPositionen;
}

// Balance group of a singles position 1..6 for the number of groups of the
// active system; with 4 groups, mode 1 folds the positions into two crosses.
int gruppeDerPosition(int position, int paarkreuze, int groupMode)
{
    // Example: with 3 groups position 5 is group 3. With 4 groups, mode 0 makes positions 1..4
    // groups 1..4 and puts 5 and 6 in group 1, while mode 1 uses the two-cross table, so position
    // 3 gives group 2. Any other count, such as 1 from singleGroup, gives group 1. position must
    // be 1..6, as it indexes these tables.
    static constexpr int kZwei[kPositionen] = {1, 1, 2, 2, 1, 1};
    static constexpr int kDrei[kPositionen] = {1, 1, 2, 2, 3, 3};
    static constexpr int kVier[kPositionen] = {1, 2, 3, 4, 1, 1};
    const int i = position - 1;
    switch (paarkreuze) {
    case 2: return kZwei[i];
    case 3: return kDrei[i];
    case 4: return groupMode == 0 ? kVier[i] : kZwei[i];
    default: return 1;
    }
}

// How many games of the order a complete fixture has results for: the games
// won by either side plus those no side played because both fielded a
// walkover pseudo-player (singles or doubles).
int untersuchteSpiele(const PaarungEintrag& p)
{
    // Example: a fixture won 9:5 with 2 games dropped for walkover players on both sides examines
    // games 1..16.
    return std::min(kMaxSpiele, p.PunkteHeim + p.PunkteGast + p.DoppelKampflos);
}

bool seiteGewinnt(const PaarungEintrag& p, int spiel, bool heim)
{
    // Codes below 4 are home wins and 4 or more guest wins, so code 2 counts for the home side and
    // code 5 for the guest side; the 1-based game number indexes Ergebnis directly.
    const int code = p.Ergebnis[static_cast<std::size_t>(spiel)];
    return heim ? code < 4 : code > 3;
}

// Facts about players that every game of a build asks for, looked up once.
struct SpielerInfo {
    std::bitset<kSpieler + 1> kampflos;
    // Per team: players holding a place of a substitute from another team.
    std::array<std::bitset<kSpieler + 1>, kTeams + 1> fremdErsatz;

    SpielerInfo(const LigaDaten& liga, bool mitErsatz)
    {
        for (int s = 1; s <= kSpieler; ++s)
            kampflos[static_cast<std::size_t>(s)] = istKampflosSpieler(liga, s);
        // Without the substitute rule fremdErsatz stays clear, so spielBuchen never skips a game
        // for it.
        if (!mitErsatz)
            return;
        for (int t = 1; t <= kTeams; ++t)
            for (const KaderPlatz& k : liga.Teams[static_cast<std::size_t>(t)].Kader)
                if (k.Ersatz == 2 && istSpieler(k.SpielerId))
                    fremdErsatz[static_cast<std::size_t>(t)][k.SpielerId] = true;
    }
    // Ids outside 1..kSpieler, such as an empty position 0, count as not walkover and keep the
    // bitset index in range.
    bool istKampflos(int id) const { return istSpieler(id) && kampflos[static_cast<std::size_t>(id)]; }
};

void zaehle(KampflosZaehler& z, bool gewonnen)
{
    if (gewonnen)
        ++z.Gewonnen;
    else
        ++z.Verloren;
}

// The references point into the Statistik arrays, so the const methods still change the counts,
// and aktiv follows the AktivesSystem the caller rewrites for each fixture.
struct BilanzLauf {
    const LigaDaten& liga;
    const AktivesSystem& aktiv;
    const SpielerInfo& info;
    Feld<SpielerBilanzEintrag, kSpieler>& bilanz;
    Feld<Feld<KampflosZaehler, 4>, kTeams>& teamKampflos;
    int positionen;
    int groupMode;

    int gruppe(int position) const { return gruppeDerPosition(position, aktiv.Paarkreuze, groupMode); }

    // The group a game is booked in: the opponent's position decides when
    // every position is a group of its own.
    int spielGruppe(int eigene, int gegner) const
    {
        // Example: with 4 groups in mode 0, own position 1 against the opponent's position 3 is
        // booked in group 3.
        return aktiv.Paarkreuze == 4 && groupMode == 0 ? gruppe(gegner) : gruppe(eigene);
    }

    void seiteBuchen(const PaarungEintrag& p, bool heim) const
    {
        const int team = heim ? p.Heim : p.Gast;
        const auto& eigene = heim ? p.EinzelHeim : p.EinzelGast;
        const auto& andere = heim ? p.EinzelGast : p.EinzelHeim;
        for (int pos = 1; pos <= positionen; ++pos) {
            const int s = eigene[static_cast<std::size_t>(pos)];
            if (istSpieler(s))
                bilanz[static_cast<std::size_t>(s)].Einsaetze[static_cast<std::size_t>(gruppe(pos))] += 1;
        }
        const int spiele = untersuchteSpiele(p);
        for (int k = 1; k <= spiele; ++k) {
            const auto ks = static_cast<std::size_t>(k);
            const int code = heim ? aktiv.ReihenfolgeHeim[ks] : aktiv.ReihenfolgeGast[ks];
            const int gegenCode = heim ? aktiv.ReihenfolgeGast[ks] : aktiv.ReihenfolgeHeim[ks];
            // Order slots whose code on either side is not 1..6 are not singles and are skipped.
            if (!istPosition(code) || !istPosition(gegenCode))
                continue;
            spielBuchen(p, k, heim, team, eigene[static_cast<std::size_t>(code)],
                andere[static_cast<std::size_t>(gegenCode)], spielGruppe(code, gegenCode), gegenCode);
        }
    }

    void spielBuchen(
        const PaarungEintrag& p, int k, bool heim, int team, int spieler, int gegner, int g, int gegnerPosition) const
    {
        const bool gewonnen = seiteGewinnt(p, k, heim);
        KampflosZaehler& kl = teamKampflos[static_cast<std::size_t>(team)][static_cast<std::size_t>(g)];
        const bool selbstKampflos = info.istKampflos(spieler);
        const bool gegnerKampflos = info.istKampflos(gegner);
        // Cases in this order: a game marked walkover counts for the team by its result; otherwise
        // exactly one pseudo-player counts as a walkover, won when it is the opponent's;
        // otherwise, with no pseudo-player and a valid own id, the player's balance gets the
        // result. Two pseudo-players book nothing.
        if (p.SpielKampflos[static_cast<std::size_t>(k)] == 1) {
            zaehle(kl, gewonnen);
        } else if (selbstKampflos != gegnerKampflos) {
            zaehle(kl, gegnerKampflos);
        } else if (!selbstKampflos && istSpieler(spieler)) {
            // With ErsatzPktNichtWerten 1, a game of a player holding a foreign-substitute place
            // in this team is left out entirely.
            if (liga.ErsatzPktNichtWerten == 1
                && info.fremdErsatz[static_cast<std::size_t>(team)][static_cast<std::size_t>(spieler)])
                return;
            SpielerBilanzEintrag& b = bilanz[static_cast<std::size_t>(spieler)];
            // The per-opponent-position counts are indexed by the opponent's order code 1..6.
            const auto gp = static_cast<std::size_t>(gegnerPosition);
            if (gewonnen) {
                ++b.Siege[static_cast<std::size_t>(g)];
                if (liga.ExtraQuotient == kNiedersachsen)
                    ++b.SiegeGegenPos[gp];
            } else {
                ++b.Niederlagen[static_cast<std::size_t>(g)];
                if (liga.ExtraQuotient == kNiedersachsen)
                    ++b.NiederlagenGegenPos[gp];
            }
        }
    }

    // A whole match lost or won by walkover, with its games not scored: the
    // filtered team's singles codes count as walkover games.
    void matchKampflosBuchen(const PaarungEintrag& p, bool heim) const
    {
        // Each singles code among the first KampflosPunkte order slots counts as one walkover game
        // in its position's group. Example: six singles codes in slots 1..9 with KampflosPunkte 9
        // give a team awarded the match six walkover wins.
        const int team = heim ? p.Heim : p.Gast;
        const bool verloren = kampflosVerloren(p, heim);
        const int spiele = std::min<int>(kMaxSpiele, aktiv.KampflosPunkte);
        for (int k = 1; k <= spiele; ++k) {
            const auto ks = static_cast<std::size_t>(k);
            const int code = heim ? aktiv.ReihenfolgeHeim[ks] : aktiv.ReihenfolgeGast[ks];
            if (istPosition(code))
                zaehle(teamKampflos[static_cast<std::size_t>(team)][static_cast<std::size_t>(gruppe(code))], !verloren);
        }
    }
};

// One player's singles on one side of a fixture, against real opponents only;
// walkover-marked games count like the others.
void seiteFuerSpieler(const LigaDaten& liga, const AktivesSystem& aktiv, const PaarungEintrag& p, bool heim, int player,
    SpielerTeamBilanzEintrag& bilanz)
{
    // Unlike seiteBuchen this ignores the substitute rule and always groups with mode 1, so 4
    // groups come out in the two-cross layout.
    const int spiele = untersuchteSpiele(p);
    for (int k = 1; k <= spiele; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        const int code = heim ? aktiv.ReihenfolgeHeim[ks] : aktiv.ReihenfolgeGast[ks];
        const int gegenCode = heim ? aktiv.ReihenfolgeGast[ks] : aktiv.ReihenfolgeHeim[ks];
        if (!istPosition(code) || !istPosition(gegenCode))
            continue;
        const int spieler = (heim ? p.EinzelHeim : p.EinzelGast)[static_cast<std::size_t>(code)];
        const int gegner = (heim ? p.EinzelGast : p.EinzelHeim)[static_cast<std::size_t>(gegenCode)];
        // Only games where the given player sits at the coded position count; games against a
        // walkover pseudo-player are skipped.
        if (spieler != player || istKampflosSpieler(liga, gegner))
            continue;
        const auto g = static_cast<std::size_t>(gruppeDerPosition(code, aktiv.Paarkreuze, 1));
        if (seiteGewinnt(p, k, heim))
            ++bilanz.Siege[g];
        else
            ++bilanz.Niederlagen[g];
    }
}

bool vorGrenze(const PaarungEintrag& p, const std::optional<Datum>& grenze)
{
    if (!grenze)
        return true;
    const auto datum = Datum::lesen(p.Datum.roh());
    if (!datum)
        return true;  // as in the table: a fixture without a readable date counts
    // Strictly before: a fixture on the limit day is left out, unlike the league table, which
    // keeps it.
    return datum->nurTag().tage < grenze->nurTag().tage;
}

bool seiteGebucht(const LigaDaten& liga, const PaarungEintrag& p, int team, int teamFilter)
{
    // Needs a valid team matching the filter, a complete fixture (Status 0) and, for a whole-match
    // walkover, a league that scores its singles results.
    return istTeam(team) && (teamFilter == 0 || teamFilter == team) && p.Status == 0
           && (p.Kampflos == 0 || liga.EinzelErgebWerten == 1);
}

void bilanzenLeeren(Feld<SpielerBilanzEintrag, kSpieler>& bilanz, Feld<Feld<KampflosZaehler, 4>, kTeams>& kl)
{
    for (SpielerBilanzEintrag& b : bilanz) {
        // Quotient survives the reset; every other field returns to zero.
        const std::int32_t quotient = b.Quotient;
        b = {};
        b.Quotient = quotient;
    }
    for (auto& team : kl)
        for (KampflosZaehler& z : team)
            z = {};
}

}  // namespace

void Statistik::buildPlayerBalances(
    Halbserie half, int teamFilter, int positions, std::optional<Datum> dateLimit, bool singleGroup, int groupMode)
{
    const LigaDaten& liga = sitzung_.liga();
    bilanzenLeeren(SpielerBilanz, TeamKampflos);
    const SpielerInfo info(liga, liga.ErsatzPktNichtWerten == 1);
    // The values of the system the current fixture was played in.
    AktivesSystem werte = ligaSystemAktivieren();
    // lauf holds werte by reference, so reassigning werte per fixture is what lauf sees; positions
    // are clamped to 0..6.
    const BilanzLauf lauf{
        liga, werte, info, SpielerBilanz, TeamKampflos, std::clamp(positions, 0, kPositionen), groupMode};
    // Hinrunde walks half 1, Rueckrunde half 2, any other half both.
    const int von = half == Halbserie::Rueckrunde ? 2 : 1;
    const int bis = half == Halbserie::Hinrunde ? 1 : 2;
    for (int h = von; h <= bis; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
            if (!vorGrenze(p, dateLimit))
                continue;
            // A fixture without a system number was played in the league's system.
            werte = systemWerte(sitzung_.katalog, p.System != 0 ? p.System : liga.SpielSystem);
            if (singleGroup)
                werte.Paarkreuze = 1;
            const bool heimGebucht = seiteGebucht(liga, p, p.Heim, teamFilter);
            const bool gastGebucht = seiteGebucht(liga, p, p.Gast, teamFilter);
            // With a team filter, a whole-match walkover not scored by its singles becomes
            // walkover games for the filtered team; seiteGebucht rejects both sides of such a
            // fixture, so nothing is counted twice.
            if (teamFilter != 0 && p.Kampflos != 0 && liga.EinzelErgebWerten != 1) {
                if (istTeam(p.Heim) && p.Heim == teamFilter)
                    lauf.matchKampflosBuchen(p, true);
                else if (istTeam(p.Gast) && p.Gast == teamFilter)
                    lauf.matchKampflosBuchen(p, false);
            }
            if (heimGebucht)
                lauf.seiteBuchen(p, true);
            if (gastGebucht)
                lauf.seiteBuchen(p, false);
        }
}

void Statistik::teamPlayerBalance(int team, int player)
{
    // Cleared first, so invalid ids leave an all-zero result.
    SpielerTeamBilanz = {};
    const LigaDaten& liga = sitzung_.liga();
    if (!istTeam(team) || !istSpieler(player))
        return;
    const AktivesSystem& aktiv = ligaSystemAktivieren();
    const auto zurueckgezogen
        = [&](int t) { return istTeam(t) && liga.Teams[static_cast<std::size_t>(t)].Zurueckgezogen == 1; };
    for (std::size_t h = 1; h <= 2; ++h)
        for (const PaarungEintrag& p : liga.Paarungen[h]) {
            // Fixtures with a withdrawn team, incomplete fixtures and whole-match walkovers are
            // left out.
            if (zurueckgezogen(p.Heim) || zurueckgezogen(p.Gast) || p.Status != 0 || p.Kampflos != 0)
                continue;
            if (p.Heim == team)
                seiteFuerSpieler(liga, aktiv, p, true, player, SpielerTeamBilanz);
            if (p.Gast == team)
                seiteFuerSpieler(liga, aktiv, p, false, player, SpielerTeamBilanz);
        }
}

}  // namespace brax
