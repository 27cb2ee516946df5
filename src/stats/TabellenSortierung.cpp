/*
 * Ranks the league table. The configured sort mode supplies four criteria, and head-to-head points
 * are computed from the fixtures only when one of those criteria needs them. Tabellenplatz is then
 * filled by repeated selection, with Vergleich::besser deciding between two teams on their
 * TeamBilanz entries. Teams without a name are left out. direkterVergleich exposes the same
 * head-to-head sum for a single pair.
 */
#include "stats/Statistik.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include <array>

namespace brax {

namespace {

enum class Kriterium {
    PlusPunkte,
    PunkteDifferenz,
    SpieleDifferenz,
    SpieleGewonnen,
    DirekterVergleich,
    SaetzeDifferenz
};

using K = Kriterium;

// The four criteria of each sort mode, in the order they are applied.
constexpr std::array<std::array<Kriterium, 4>, 9> kSortModi{{
    {K::PlusPunkte, K::PunkteDifferenz, K::SpieleDifferenz, K::SpieleGewonnen},
    {K::PunkteDifferenz, K::PlusPunkte, K::SpieleDifferenz, K::SpieleGewonnen},
    {K::PlusPunkte, K::PunkteDifferenz, K::SpieleDifferenz, K::DirekterVergleich},
    {K::PunkteDifferenz, K::PlusPunkte, K::SpieleDifferenz, K::DirekterVergleich},
    {K::PlusPunkte, K::PunkteDifferenz, K::DirekterVergleich, K::SpieleDifferenz},
    {K::PunkteDifferenz, K::PlusPunkte, K::DirekterVergleich, K::SpieleDifferenz},
    {K::PunkteDifferenz, K::PlusPunkte, K::SpieleDifferenz, K::SaetzeDifferenz},
    {K::PunkteDifferenz, K::DirekterVergleich, K::PlusPunkte, K::SpieleDifferenz},
    {K::PlusPunkte, K::PunkteDifferenz, K::SpieleDifferenz, K::SaetzeDifferenz},
}};

// direkt[a][b]: match points a won in all fixtures against b.
using DirektTabelle = std::array<std::array<int, kTeams + 1>, kTeams + 1>;

// Sums match points over both halves (h = 1, 2) and every fixture slot. Slots whose home or guest
// number lies outside 1..kTeams are skipped, so unset fixtures add nothing. Each fixture adds to
// both directions, so direkt[a][b] and direkt[b][a] together hold a pair's head-to-head result.
DirektTabelle direkteVergleiche(const LigaDaten& liga)
{
    DirektTabelle direkt{};
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[h][m];
            if (p.Heim < 1 || p.Heim > kTeams || p.Gast < 1 || p.Gast > kTeams)
                continue;
            direkt[p.Heim][p.Gast] += p.PunkteHeim;
            direkt[p.Gast][p.Heim] += p.PunkteGast;
        }
    return direkt;
}

bool brauchtDirektenVergleich(const std::array<Kriterium, 4>& modus)
{
    for (Kriterium k : modus)
        if (k == K::DirekterVergleich)
            return true;
    return false;
}

int satzDifferenz(const TeamBilanzEintrag& b)
{
    return b.SaetzeGewonnen - b.SaetzeVerloren;
}

// Yields the single-team value of a criterion. DirekterVergleich gives 0 here because besser reads
// it from the DirektTabelle instead.
int wert(Kriterium k, const TeamBilanzEintrag& b)
{
    switch (k) {
    case K::PlusPunkte: return b.PlusPunkte;
    case K::PunkteDifferenz: return b.PlusPunkte - b.MinusPunkte;
    case K::SpieleDifferenz: return b.SpieleGewonnen - b.SpieleVerloren;
    case K::SpieleGewonnen: return b.SpieleGewonnen;
    case K::SaetzeDifferenz: return satzDifferenz(b);
    case K::DirekterVergleich: break;  // a value of the pair, not of one team
    }
    return 0;
}

struct Vergleich {
    const Feld<TeamBilanzEintrag, 16>& bilanz;
    const std::array<Kriterium, 4>& modus;
    const DirektTabelle& direkt;

    // Whether candidate a (visited after b) takes the place of the current best b.
    bool besser(int a, int b) const
    {
        const TeamBilanzEintrag& ba = bilanz[a];
        const TeamBilanzEintrag& bb = bilanz[b];
        for (Kriterium k : modus) {
            // For the head-to-head step the sides are a's points against b and b's points against
            // a. For example, 3 against 1 ranks a first, while 2 against 2 moves on to the next
            // criterion.
            const int va = k == K::DirekterVergleich ? direkt[a][b] : wert(k, ba);
            const int vb = k == K::DirekterVergleich ? direkt[b][a] : wert(k, bb);
            if (va != vb)
                return va > vb;
        }
        // After all four criteria, set difference and then sets won break the tie; full equality
        // returns false.
        if (satzDifferenz(ba) != satzDifferenz(bb))
            return satzDifferenz(ba) > satzDifferenz(bb);
        return ba.SaetzeGewonnen > bb.SaetzeGewonnen;
    }
};

}  // namespace

int Statistik::direkterVergleich(int a, int b) const
{
    // Team numbers outside 1..kTeams give 0; otherwise the whole table is rebuilt from the
    // fixtures on every call.
    if (a < 1 || a > kTeams || b < 1 || b > kTeams)
        return 0;
    return direkteVergleiche(sitzung_.liga())[a][b];
}

// Repeated selection: each pass appends the best team not yet placed; only
// teams with a name take part, ties keep the lower team number ahead.
void Statistik::tabelleSortieren()
{
    const LigaDaten& liga = sitzung_.liga();
    // A TabSort past the end of the table falls back to mode 0. The modes line up with the entries
    // of the Tabellensort. list built in TGrunddaten::optionenTab.
    const auto& modus = kSortModi[liga.TabSort < kSortModi.size() ? liga.TabSort : 0];
    DirektTabelle direkt{};
    // Without a head-to-head criterion the table stays zero and the fixtures are not scanned.
    if (brauchtDirektenVergleich(modus))
        direkt = direkteVergleiche(liga);
    const Vergleich vergleich{TeamBilanz, modus, direkt};

    std::array<bool, kTeams + 1> platziert{};
    // TabellenAnzahl counts placed teams and is also the 1-based write position in Tabellenplatz.
    TabellenAnzahl = 0;
    for (int runde = 1; runde <= kTeams; ++runde) {
        int beste = 0;
        for (int t = 1; t <= kTeams; ++t) {
            if (platziert[t] || liga.Teams[t].Name.leer())
                continue;
            if (beste == 0 || vergleich.besser(t, beste))
                beste = t;
        }
        // No unplaced named team remains, so the rest of the rounds are skipped; with no named
        // team at all, TabellenAnzahl stays 0.
        if (beste == 0)
            break;
        platziert[beste] = true;
        Tabellenplatz[++TabellenAnzahl] = beste;
    }
}

}  // namespace brax
