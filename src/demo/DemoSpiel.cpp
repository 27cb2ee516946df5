/*
 * Simulates demo fixtures. staerkenVerteilen gives every team and rostered player a strength,
 * aufstellungWaehlen builds both lineups from the rosters, and spieleAustragen plays the system's
 * games in order, deciding each one from the strength difference of the two sides. Every random
 * choice comes from the one DemoZufall passed through all calls, so the number and order of draws
 * fixes the outcome for a given seed; adding or skipping a draw shifts every later value. Singles
 * codes 1..6 and doubles codes 11..13 index the lineup arrays, and the strength check and the
 * walkover check read them the same way.
 */
#include "demo/DemoSpiel.h"

#include "demo/DemoZufall.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brax::demo {

namespace {

// VereinsWechsel marks a club change: a positive value (the original record, which points at its
// copy) allows only the first half, a negative value (the copy, which points back) allows only the
// second, and 0 allows both halves.
bool spielberechtigt(const SpielerEintrag& s, int half)
{
    return s.VereinsWechsel == 0 || (s.VereinsWechsel > 0 ? half == 1 : half == 2);
}

struct Kandidat {
    int id;
    bool stamm;  // an own player of the team, neither reserve nor walkover player
};

// Candidates come in roster order, skipping empty slots and players not eligible in this half;
// roster substitutes, reserves and the walkover player stay candidates but are not marked stamm.
std::vector<Kandidat> kandidatenAusKader(const LigaDaten& liga, int team, int half)
{
    std::vector<Kandidat> ergebnis;
    for (const auto& platz : liga.Teams[team].Kader) {
        if (platz.SpielerId == 0 || !spielberechtigt(liga.Spieler[platz.SpielerId], half))
            continue;
        const SpielerEintrag& s = liga.Spieler[platz.SpielerId];
        ergebnis.push_back(
            {platz.SpielerId, platz.Ersatz == 0 && s.Reserve == 0 && !istKampflosSpieler(liga, platz.SpielerId)});
    }
    return ergebnis;
}

// Which candidates play: the regular players, now and then one replaced by a
// substitute or by the walkover player.
std::vector<bool> auswahl(
    const LigaDaten& liga, const std::vector<Kandidat>& kandidaten, int anzahl, DemoZufall& zufall, bool mitKampflos)
{
    std::vector<bool> gewaehlt(kandidaten.size(), false);
    int noch = anzahl;
    // The first pass takes the first `anzahl` regular players in roster order; `noch` counts the
    // places still open, and the swaps below leave it unchanged.
    for (std::size_t i = 0; i < kandidaten.size() && noch > 0; ++i)
        if (kandidaten[i].stamm) {
            gewaehlt[i] = true;
            --noch;
        }
    // The first candidate that fits takes the place of the regular player
    // `ausfall` places from the bottom of those lined up.
    const auto ersetzen = [&](auto passt, int ausfall) {
        // ausfall-- == 0 passes over that many chosen regulars counted from the bottom: with four
        // chosen at indices 0..3 and ausfall 2, indices 3 and 2 are passed over and index 1 drops
        // out. Nothing changes if no unchosen candidate fits, or if fewer than ausfall+1 regulars
        // are chosen.
        for (std::size_t i = 0; i < kandidaten.size(); ++i)
            if (!gewaehlt[i] && passt(kandidaten[i])) {
                for (std::size_t j = kandidaten.size(); j-- > 0;)
                    if (gewaehlt[j] && kandidaten[j].stamm && ausfall-- == 0) {
                        gewaehlt[j] = false;
                        gewaehlt[i] = true;
                        return;
                    }
                return;
            }
    };
    // With mitKampflos no chance is drawn; otherwise 12% of lineups bring in a substitute or
    // reserve, and 30% of the remaining 88% rest a regular, whose place from the bottom is drawn
    // in 0..anzahl-1.
    if (mitKampflos)
        ersetzen([&](const Kandidat& k) { return istKampflosSpieler(liga, k.id); }, 0);
    else if (zufall.chance(12))
        ersetzen([&](const Kandidat& k) { return !k.stamm && !istKampflosSpieler(liga, k.id); }, 0);
    else if (zufall.chance(30))
        // A regular player rests; the next regular on the bench plays.
        ersetzen([&](const Kandidat& k) { return k.stamm; }, zufall.zahl(0, anzahl - 1));
    // Fills any places still open when there were fewer regulars than anzahl, from the remaining
    // candidates but never the walkover player, so a walkover player plays only through the
    // mitKampflos swap.
    for (std::size_t i = 0; i < kandidaten.size() && noch > 0; ++i)
        if (!gewaehlt[i] && !istKampflosSpieler(liga, kandidaten[i].id)) {
            gewaehlt[i] = true;
            --noch;
        }
    return gewaehlt;
}

struct Seite {
    Feld<Byte, 40>& kandidaten;
    Feld<Byte, 6>& einzel;
    Feld<Feld<Byte, 2>, 3>& doppel;
};

void seiteAufstellen(const LigaDaten& liga, const AktivesSystem& system, int team, int half, int maxEinzel,
    int maxDoppel, DemoZufall& zufall, bool mitKampflos, Seite seite)
{
    const auto kandidaten = kandidatenAusKader(liga, team, half);
    const auto gewaehlt
        = auswahl(liga, kandidaten, std::min<int>(system.AnzahlSpieler, maxEinzel), zufall, mitKampflos);
    int position = 0;
    // The candidate list holds at most 40 entries, starting at index 1. Singles positions take the
    // chosen candidates in roster order, so a substitute stands at its roster place, not at the
    // place of the player it replaced; at most six are placed.
    for (std::size_t i = 0; i < kandidaten.size() && i < 40; ++i) {
        seite.kandidaten[i + 1] = static_cast<Byte>(kandidaten[i].id);
        if (gewaehlt[i] && position < 6)
            seite.einzel[++position] = static_cast<Byte>(kandidaten[i].id);
    }
    // Pairs from neighbouring positions; sometimes the first two doubles cross over.
    const bool ueberKreuz = maxDoppel >= 2 && position >= 4 && zufall.chance(30);
    // Normally double d pairs positions 2d-1 and 2d (1+2, 3+4, 5+6); crossing over makes them 1+3
    // and 2+4 and leaves the third as 5+6. When there are fewer players than the doubles need,
    // every double is 1+2, and min(...,6) keeps the index within the six singles positions.
    for (int d = 1; d <= maxDoppel; ++d) {
        int a = 2 * d - 1, b = 2 * d;
        if (ueberKreuz && d <= 2)
            a = d, b = d + 2;
        if (system.AnzahlSpieler < 2 * maxDoppel)  // e.g. one double of two players
            a = 1, b = 2;
        seite.doppel[d][1] = seite.einzel[std::min(a, 6)];
        seite.doppel[d][2] = seite.einzel[std::min(b, 6)];
    }
}

double seitenStaerke(const Staerken& st, const Feld<Byte, 6>& einzel, const Feld<Feld<Byte, 2>, 3>& doppel, int code)
{
    // A double counts as the mean of its two players; codes outside 1..6 and 11..13 give 0.
    if (code >= 1 && code <= 6)
        return st.spieler[einzel[code]];
    if (code >= 11 && code <= 13)
        return (st.spieler[doppel[code - 10][1]] + st.spieler[doppel[code - 10][2]]) / 2;
    return 0;
}

bool seiteKampflos(const LigaDaten& liga, const Feld<Byte, 6>& einzel, const Feld<Feld<Byte, 2>, 3>& doppel, int code)
{
    if (code >= 1 && code <= 6)
        return istKampflosSpieler(liga, einzel[code]);
    if (code >= 11 && code <= 13)
        return istKampflosSpieler(liga, doppel[code - 10][1]) || istKampflosSpieler(liga, doppel[code - 10][2]);
    return false;
}

// One game: the sets in order, "+n" for a set the home side won with the guest
// at n points, "-n" for one the guest won.
void spielAustragen(bool heimGewinnt, DemoZufall& zufall, SpielEingabe& spiel)
{
    // Sets the loser takes: 0 with 40%, 1 with 60% x 55% = 33%, and 2 with the remaining 27%.
    const int verloren = zufall.zahl(1, 100) <= 40 ? 0 : (zufall.zahl(1, 100) <= 55 ? 1 : 2);
    std::vector<bool> gewinnerSaetze(static_cast<std::size_t>(3 + verloren), true);
    // Marks `verloren` distinct sets as lost, drawn from every index but the last, so the winner
    // always takes the final set; for example, verloren 2 gives five sets with the losses among
    // sets 0..3.
    for (int v = 0; v < verloren;) {
        const auto s = static_cast<std::size_t>(zufall.zahl(0, 1 + verloren));
        if (gewinnerSaetze[s]) {
            gewinnerSaetze[s] = false;
            ++v;
        }
    }
    for (std::size_t s = 0; s < gewinnerSaetze.size(); ++s) {
        // The number is the loser's points in the set: 10..13 in 18% of sets, otherwise 2..9.
        const int punkte = zufall.chance(18) ? zufall.zahl(10, 13) : zufall.zahl(2, 9);
        // A set the game winner took counts for home exactly when home wins the game, and the
        // other way round.
        const bool heimSatz = gewinnerSaetze[s] == heimGewinnt;
        spiel.saetze[s] = (heimSatz ? "+" : "-") + std::to_string(punkte);
    }
    const int siegerSaetze = 3, verliererSaetze = verloren;
    spiel.ergebnis = heimGewinnt ? std::to_string(siegerSaetze) + ":" + std::to_string(verliererSaetze)
                                 : std::to_string(verliererSaetze) + ":" + std::to_string(siegerSaetze);
}

// A walkover is written as three sets in which the loser scored no points.
void kampflosGewonnen(bool heimGewinnt, SpielEingabe& spiel)
{
    spiel.kl = true;
    spiel.ergebnis = heimGewinnt ? "3:0" : "0:3";
    for (int s = 0; s < 3; ++s)
        spiel.saetze[static_cast<std::size_t>(s)] = heimGewinnt ? "+0" : "-0";
}

}  // namespace

// Team strength is a random offset in -0.30..+0.30, less 0.25 for each team number above 1; a
// second team that draws 0.10 gets -0.15. Each player gets the team value, less 0.07 per
// non-substitute roster entry above them (0.5 for a roster substitute, Ersatz 1), plus noise in
// -0.10..+0.10. For example, the third own player of a 0.10 team gets -0.04 before noise. Entries
// with Ersatz 2 are skipped, so that player keeps the value from the team they are an own player
// of.
Staerken staerkenVerteilen(const LigaDaten& liga, DemoZufall& zufall)
{
    Staerken st;
    for (int t = 1; t <= kTeams; ++t) {
        if (liga.Teams[t].Name.leer())
            continue;
        // A club's second team plays a class below its first.
        st.team[t]
            = (zufall.zahl(0, 60) - 30) / 100.0 - 0.25 * (liga.Teams[t].TeamNr > 1 ? liga.Teams[t].TeamNr - 1 : 0);
        int position = 0;
        for (const auto& platz : liga.Teams[t].Kader) {
            if (platz.SpielerId == 0 || platz.Ersatz == 2)
                continue;
            const double abzug = platz.Ersatz == 1 ? 0.5 : 0.07 * position++;
            st.spieler[platz.SpielerId] = st.team[t] - abzug + (zufall.zahl(0, 20) - 10) / 100.0;
        }
    }
    return st;
}

Aufstellung aufstellungWaehlen(const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& paarung,
    int half, DemoZufall& zufall, bool mitKampflos)
{
    // Only the team that owns a walkover player can field it.
    Aufstellung a{};
    // Home is set up before guest, which fixes the order of the random draws for the two sides.
    seiteAufstellen(liga, system, paarung.Heim, half, system.MaxEinzelHeim, system.MaxDoppelHeim, zufall, mitKampflos,
        {a.kandidatenHeim, a.einzelHeim, a.doppelHeim});
    seiteAufstellen(liga, system, paarung.Gast, half, system.MaxEinzelGast, system.MaxDoppelGast, zufall, mitKampflos,
        {a.kandidatenGast, a.einzelGast, a.doppelGast});
    return a;
}

ErgebnisEingabe spieleAustragen(const LigaDaten& liga, const AktivesSystem& system, const Aufstellung& a,
    const Staerken& st, DemoZufall& zufall, int abbruchNach)
{
    ErgebnisEingabe e;
    int heim = 0, gast = 0;
    // heim and gast count games won, walkovers included. A game is still played after one side has
    // reached SiegPunkte as long as k is within SpieleAuswerten; abbruchNach, when not 0, is the
    // last game played.
    for (int k = 1; k <= system.AnzahlSpiele; ++k) {
        const bool offen = heim < system.SiegPunkte && gast < system.SiegPunkte;
        if (!offen && k > system.SpieleAuswerten)
            break;
        if (abbruchNach != 0 && k > abbruchNach)
            break;
        const int hc = system.ReihenfolgeHeim[k], gc = system.ReihenfolgeGast[k];
        SpielEingabe& spiel = e.spiele[static_cast<std::size_t>(k - 1)];
        bool heimGewinnt = false;
        // The guest side's walkover is checked first, so a game with walkover players on both
        // sides goes to home.
        if (seiteKampflos(liga, a.einzelGast, a.doppelGast, gc)) {
            heimGewinnt = true;
            kampflosGewonnen(true, spiel);
        } else if (seiteKampflos(liga, a.einzelHeim, a.doppelHeim, hc)) {
            kampflosGewonnen(false, spiel);
        } else {
            // Home gets an extra 0.05, and the logistic curve turns the difference into a win
            // chance: equal sides give p = 1/(1+e^-0.15) ≈ 0.537, so home wins on draws 1..537 of
            // 1000.
            const double vorteil = seitenStaerke(st, a.einzelHeim, a.doppelHeim, hc)
                                   - seitenStaerke(st, a.einzelGast, a.doppelGast, gc) + 0.05;
            const double p = 1.0 / (1.0 + std::exp(-3.0 * vorteil));
            // The draw is taken even when a stopped match overrides it below, so the random
            // sequence does not depend on abbruchNach; with no walkovers, the override gives home
            // games 1, 3 and 5 and gives guest games 2 and 4.
            heimGewinnt = zufall.zahl(1, 1000) <= static_cast<int>(p * 1000);
            // A match that is stopped stays open: the sides take turns, the home side one ahead.
            if (abbruchNach != 0)
                heimGewinnt = heim <= gast;
            spielAustragen(heimGewinnt, zufall, spiel);
            spiel.agg = zufall.chance(1);
        }
        (heimGewinnt ? heim : gast) += 1;
    }
    return e;
}

}  // namespace brax::demo
